/*
 * Writes the host's JSON report, then one OBJ file for each part document, numbered from 1 in the
 * order Documents() lists them; documents of other types are skipped and take no number.
 */
#include "ImportReport.h"

#include "PartObj.h"

#include <fstream>
#include <stdexcept>

namespace
{
void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), std::streamsize(text.size()));
    file.close();
    // Checked after close, so a failure while flushing the buffered text is caught too.
    if (!file)
        throw std::runtime_error("cannot write " + path);
}
} // namespace

void WriteImportReport(const InProcessHost& host, const std::string& prefix)
{
    WriteFile(prefix + ".json", host.ToJson().dump(1) + "\n");
    int partNumber = 0;
    for (const RecordedDocument& document : host.Documents())
        if (document.type == HostDocPart)
            WriteFile(prefix + "-part" + std::to_string(++partNumber) + ".obj", PartObj(document));
}
