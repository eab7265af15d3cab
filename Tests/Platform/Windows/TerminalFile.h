#pragma once

#include <cstdio>
#include <string>

// A temporary file standing for a terminal: what a terminal desktop writes to it, or the lines
// it reads from it (given at the start).
class TerminalFile
{
public:
    explicit TerminalFile(const std::string& lines = std::string()) : m_file(std::tmpfile())
    {
        std::fputs(lines.c_str(), m_file);
        std::rewind(m_file);
    }
    ~TerminalFile() { std::fclose(m_file); }
    TerminalFile(const TerminalFile&) = delete;
    TerminalFile& operator=(const TerminalFile&) = delete;

    std::FILE* Stream() const { return m_file; }
    // Everything in the file.
    std::string Text() const
    {
        std::fflush(m_file);
        std::rewind(m_file);
        std::string text;
        for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file))
        {
            text += char(c);
        }
        return text;
    }

private:
    std::FILE* m_file;
};
