// Class records, dynamic creation, dumps, assertion reports and message
// boxes captioned with the application title.
#include <sstream>

#include "layerapp.h"

namespace {

// Creates an object from its class record, makes assertions fail, and reads back what the layer
// reports, dumps or shows. The assertion tests install a lambda that writes into a local vector
// and remove it with nullptr before that vector goes out of scope. Tests on RunningLayer look at
// the application the fixture has started; the others need no run. A failed ASSERT names the file
// by THIS_FILE, which is why the expected reports say "sample".
static const char THIS_FILE[] = "sample";

TEST(ClassRecords, CreateObjectsAndTellTheirKind)
{
    // The caller owns the object that comes back, hence the delete further down.
    CObject* object = RUNTIME_CLASS(TestDoc)->CreateObject();
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, "TestDoc");
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CDocument)));
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(object->IsKindOf(RUNTIME_CLASS(CView)));
    EXPECT_EQ(RUNTIME_CLASS(TestDoc)->m_wSchema, 0xffff);
    delete object;
    // CDocument has a class record but cannot be created through it, so the result is null;
    // TestDoc can, through its IMPLEMENT_DYNCREATE.
    EXPECT_EQ(RUNTIME_CLASS(CDocument)->CreateObject(), nullptr);
}

TEST(Diagnostics, AFailedAssertionNamesTheFileAndLine)
{
    std::vector<std::pair<std::string, int>> reports;
    AfxSetAssertReporter([&reports](const char* file, int line) { reports.emplace_back(file, line); });
    // Must stay directly above the first ASSERT. That one fails on `line`, the true one after it
    // adds no report, and the null object fails on `line + 2`; a line put in between would break
    // the expected numbers.
    const int line = __LINE__ + 1;
    ASSERT(1 + 1 == 3);
    ASSERT(1 + 1 == 2);
    ASSERT_VALID(static_cast<CObject*>(nullptr));
    AfxSetAssertReporter(nullptr);
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, int>>{{"sample", line}, {"sample", line + 2}}));
}

TEST(Diagnostics, WithoutAReporterTheAssertionShowsAMessageBox)
{
    std::vector<std::string> texts;
    AfxSetMessageBoxHandler([&texts](const AfxMessageBoxRequest& r) {
        texts.push_back(r.text);
        return IDOK;
    });
    const int line = __LINE__ + 1;
    ASSERT(false);
    AfxSetMessageBoxHandler(nullptr);
    EXPECT_EQ(texts, (std::vector<std::string>{"Assertion Failed: File sample, Line " + std::to_string(line)}));
}

using RunningLayer = LayerRun;

TEST_F(RunningLayer, DumpsNameTheClassAndWhatTheObjectHolds)
{
    std::ostringstream out;
    CDumpContext dc(out);
    frame()->GetActiveDocument()->Dump(dc);
    frame()->Dump(dc);
    const std::string text = out.str();
    EXPECT_NE(text.find("a TestDoc at "), std::string::npos) << text;
    EXPECT_NE(text.find("title = TestDoc"), std::string::npos) << text;
    EXPECT_NE(text.find("a TestFrame at "), std::string::npos) << text;
    EXPECT_NE(text.find("window title = \"Layer Test - TestDoc\""), std::string::npos) << text;
}

TEST_F(RunningLayer, ObjectsOfARunAreValid)
{
    std::vector<int> lines;
    AfxSetAssertReporter([&lines](const char*, int line) { lines.push_back(line); });
    ASSERT_VALID(frame());
    ASSERT_VALID(frame()->GetActiveDocument());
    ASSERT_VALID(AfxGetApp());
    AfxSetAssertReporter(nullptr);
    EXPECT_TRUE(lines.empty());
}

TEST_F(RunningLayer, MessageBoxesAreCaptionedWithTheApplicationTitle)
{
    AfxMessageBox(AFX_IDP_FAILED_TO_OPEN_DOC);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Failed to open document.");
    EXPECT_EQ(messages[0].caption, "Layer Test Application");
}

// This test program's file is framework_tests; its version block names
// another one, which must not count.
TEST_F(RunningLayer, TheProfileFileIsNamedAfterTheExecutable)
{
    EXPECT_STREQ(AfxGetApp()->m_pszProfileName, "FRAMEWORK_TESTS.INI");
    EXPECT_EQ(AfxGetApp()->GetProfilePath(), (configDir / "FRAMEWORK_TESTS.INI").string());
}

} // namespace
