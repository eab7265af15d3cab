/*
 * Checks LmrXML, which builds a markup document element by element, parses one from text, and
 * reads and edits it through a current position made of a main element and a current child. The
 * Markup subclass only lifts the protected x_AddElem and x_SetPos into view, so tests can place
 * the position directly and insert before an element. Each building call moves the position as it
 * adds, so the order of calls decides where later reads and additions land. A parse leaves no main
 * element, which is why parsed documents are read only after x_SetPos.
 */
#include "Panelyth.h"

#include <gtest/gtest.h>

namespace
{
// Reaches the protected positions and the general add.
class Markup : public LmrXML
{
public:
    using LmrXML::LmrXML;
    using LmrXML::x_AddElem;
    using LmrXML::x_SetPos;
};

TEST(LmrXML, StartsEmpty)
{
    const LmrXML xml;
    EXPECT_EQ(xml.GetDoc(), L"");
    EXPECT_EQ(xml.GetError(), L"");
    EXPECT_EQ(xml.GetData(), L"");
    EXPECT_EQ(xml.GetChildTagName(), L"");
}

TEST(LmrXML, BuildsADocumentFromElementsChildrenAndAttributes)
{
    LmrXML xml;
    // AddElem makes scan the main element. AddChildElem adds under it and makes the new element
    // the current child, so AddChildAttrib lands on unit and count follows it.
    ASSERT_TRUE(xml.AddElem(L"scan"));
    ASSERT_TRUE(xml.AddAttrib(L"version", L"1"));
    ASSERT_TRUE(xml.AddChildElem(L"unit", L"mm"));
    ASSERT_TRUE(xml.AddChildAttrib(L"code", L"0"));
    ASSERT_TRUE(xml.AddChildElem(L"count", L"3"));
    EXPECT_EQ(xml.GetDoc(),
              L"<scan version=\"1\"><unit code=\"0\">mm</unit><count>3</count></scan>");
    EXPECT_EQ(xml.GetChildTagName(), L"count");
    EXPECT_EQ(xml.GetChildData(), L"3");
    EXPECT_EQ(xml.GetAttrib(L"version"), L"1");
    EXPECT_EQ(xml.GetData(), L"") << "an element with children has no data";
    EXPECT_FALSE(xml.AddElem(L"second")) << "one root element only";
}

TEST(LmrXML, SetAttribReplacesAndAddAttribAdds)
{
    LmrXML xml;
    xml.AddElem(L"item");
    EXPECT_TRUE(xml.SetAttrib(L"name", L"first"));
    EXPECT_TRUE(xml.SetAttrib(L"size", L"2"));
    // Setting a name that already exists rewrites its value in place, keeping name before size,
    // even when the new value is longer than the old one.
    EXPECT_TRUE(xml.SetAttrib(L"name", L"a longer name"));
    EXPECT_EQ(xml.GetDoc(), L"<item name=\"a longer name\" size=\"2\"/>");
    EXPECT_EQ(xml.GetAttrib(L"size"), L"2");
    EXPECT_EQ(xml.GetAttrib(L"missing"), L"");
    EXPECT_FALSE(xml.SetAttrib(L"bad name", L"x"));
    EXPECT_FALSE(xml.SetChildAttrib(L"name", L"x")) << "there is no child";
    xml.AddChildElem(L"child");
    EXPECT_TRUE(xml.SetChildAttrib(L"k", L"v"));
    EXPECT_EQ(xml.GetChildAttrib(L"k"), L"v");
    EXPECT_EQ(xml.GetDoc(), L"<item name=\"a longer name\" size=\"2\"><child k=\"v\"/></item>");
}

TEST(LmrXML, EscapesTextAndReadsItBack)
{
    LmrXML xml;
    xml.AddElem(L"text", L"a < b & \"c\" > 'd'");
    xml.AddAttrib(L"quote", L"say \"hi\" & <go>");
    EXPECT_EQ(xml.GetData(), L"a < b & \"c\" > 'd'");
    EXPECT_EQ(xml.GetAttrib(L"quote"), L"say \"hi\" & <go>");
    // No raw <go> appears in the document text, so the markup characters of attribute values are
    // stored escaped and only come back as characters through GetAttrib.
    EXPECT_EQ(xml.GetDoc().Find(L"<go>"), -1);
}

TEST(LmrXML, ParsesDocumentsAndReadsThemThroughPositions)
{
    Markup xml(L"<?xml version=\"1.0\"?>\n<!-- comment -->\n<!DOCTYPE r [<!ELEMENT r ANY>]>\n"
               L"<r a='1' b = \"&#65;&#x42;\">\n  <e>x &amp; y<!-- no -->z</e>\n"
               L"  <c><![CDATA[<raw> & ]]>&lt;</c><empty/>\n</r>\n");
    EXPECT_EQ(xml.GetError(), L"");
    // In these expectations the second number picks the main element in document order from 1 (r
    // is 1, e 2, c 3, empty 4) and the third picks the child, so this makes r main and e its
    // child.
    xml.x_SetPos(0, 1, 2);
    EXPECT_EQ(xml.GetAttrib(L"a"), L"1");
    // &#65; and &#x42; are decimal and hexadecimal character references, decoded on read.
    EXPECT_EQ(xml.GetAttrib(L"b"), L"AB");
    EXPECT_EQ(xml.GetChildTagName(), L"e");
    // The entity is decoded and the comment inside e is dropped, joining the text on either side
    // of it.
    EXPECT_EQ(xml.GetChildData(), L"x & yz");
    xml.x_SetPos(1, 3, 0);
    // The CDATA section is taken verbatim, and the &lt; after it decodes to a plain <.
    EXPECT_EQ(xml.GetData(), L"<raw> & <");
    xml.x_SetPos(1, 4, 0);
    EXPECT_EQ(xml.GetData(), L"");
    EXPECT_TRUE(xml.AddChildElem(L"added", L"v")) << "an empty element takes a child";
    EXPECT_EQ(xml.GetChildData(), L"v");
    // A self-closing element is rewritten with an open and a close tag once it gains a child.
    EXPECT_NE(xml.GetDoc().Find(L"<empty><added>v</added></empty>"), -1);
    xml.x_SetPos(0, 9, 0);
    EXPECT_EQ(xml.GetData(), L"") << "a position past the elements reads nothing";
}

class LmrXMLMalformed : public testing::TestWithParam<const wchar_t*>
{
};

TEST_P(LmrXMLMalformed, IsReportedAndKept)
{
    LmrXML xml;
    EXPECT_FALSE(xml.SetDoc(GetParam()));
    EXPECT_NE(xml.GetError(), L"");
    EXPECT_EQ(xml.GetDoc(), GetParam()) << "the text is kept";
    EXPECT_FALSE(xml.AddElem(L"x")) << "a malformed document takes no elements";
    EXPECT_TRUE(xml.SetDoc(L"<ok/>"));
    EXPECT_EQ(xml.GetError(), L"");
}

// Each text breaks one rule: an unclosed, mismatched or stray tag, two roots, text outside the
// root, an unterminated attribute, comment, processing instruction or tag, a < inside a tag, or a
// space after <.
INSTANTIATE_TEST_SUITE_P(Documents, LmrXMLMalformed,
                         testing::Values(L"<a>", L"<a></b>", L"</a>", L"<a/><b/>", L"text<a/>",
                                         L"<a b=\"x></a>", L"<a <b/></a>", L"<!-- open", L"<?pi",
                                         L"<a", L"< a/>", L"<a></a >x"));

TEST(LmrXML, InsertsBeforeTheCurrentElement)
{
    Markup xml;
    xml.AddElem(L"root");
    xml.AddChildElem(L"second");
    // As the expectations show, with both flags true the new element becomes the current child and
    // sits before the previous current child.
    EXPECT_TRUE(xml.x_AddElem(L"first", nullptr, true, true));
    EXPECT_EQ(xml.GetChildTagName(), L"first");
    xml.ResetChildPos();
    // With no current child after the reset, the insert goes to the front of the root's children.
    EXPECT_TRUE(xml.x_AddElem(L"zero", nullptr, true, true));
    EXPECT_EQ(xml.GetDoc(), L"<root><zero/><first/><second/></root>");
}

TEST(LmrXML, ResetsPositions)
{
    Markup xml;
    xml.AddElem(L"root", L"data");
    xml.AddChildElem(L"child", L"c");
    xml.ResetChildPos();
    EXPECT_EQ(xml.GetChildData(), L"");
    EXPECT_EQ(xml.GetChildTagName(), L"");
    xml.ResetMainPos();
    EXPECT_EQ(xml.GetData(), L"");
    EXPECT_FALSE(xml.AddChildElem(L"x")) << "no main element to take a child";
    // Setting the position by hand finds the child again, so the resets moved only the position
    // and removed nothing.
    xml.x_SetPos(0, 1, 2);
    EXPECT_EQ(xml.GetChildData(), L"c");
    xml.ResetPos();
    EXPECT_EQ(xml.GetData(), L"");
    EXPECT_FALSE(xml.AddElem(L"x")) << "the document level holds its root already";
}

TEST(LmrXML, CopiesAreIndependent)
{
    LmrXML xml(L"<a/>");
    xml.AddChildElem(L"b"); // no main position after SetDoc: refused
    EXPECT_EQ(xml.GetDoc(), L"<a/>");

    LmrXML built;
    built.AddElem(L"root");
    built.AddChildElem(L"child", L"1");
    LmrXML copy(built);
    EXPECT_EQ(copy.GetDoc(), built.GetDoc());
    EXPECT_EQ(copy.GetChildData(), L"1") << "positions are copied too";
    copy.SetChildAttrib(L"x", L"y");
    // The attribute set on the copy does not reach built, so the two hold separate documents.
    EXPECT_EQ(built.GetChildAttrib(L"x"), L"");
    LmrXML assigned;
    EXPECT_EQ(&(assigned = copy), &assigned);
    EXPECT_EQ(assigned.GetChildAttrib(L"x"), L"y");
    // Self-assignment must leave the document as it was.
    assigned = assigned;
    EXPECT_EQ(assigned.GetDoc(), copy.GetDoc());

    // Array new and delete run the default constructor and destructor three times. Deleting the
    // Markup through an LmrXML pointer is defined only when LmrXML's destructor is virtual.
    LmrXML* array = new LmrXML[3];
    delete[] array;
    LmrXML* single = new Markup(L"<z/>");
    delete single;
}
} // namespace
