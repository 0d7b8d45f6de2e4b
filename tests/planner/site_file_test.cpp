/*
 * Tests how the text of a site or a plan becomes an opened document, and how a save path gets its
 * extension. Some cases hand text straight to ParseSiteOrPlan; those about real files go through
 * ReadSiteFile, with a fixture or a temporary folder. Both give an OpenedSite, whose fromPlan flag
 * tells a plan from a site document. Refused input comes back as an exception, and the tests
 * compare its message.
 */
#include "planner/site_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "planning/input_error.h"
#include "planning/plan_file.h"
#include "planning/site_document.h"
#include "temp_folder.h"

namespace morvane {
namespace {

const std::string kNorthCampus = MORVANE_PLANNER_FIXTURES "/north_campus.morvane";

// Reads in binary so that no line ending is translated before the comparison. A file that cannot
// be opened gives an empty string, not an error.
std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The fixture must stay in the exact form SiteDocumentText writes: a change of spacing or key
// order alone fails this test, even when the values stay equal.
TEST(SiteFile, WritingThenReopeningGivesTheSameDocumentByteForByte) {
    const OpenedSite opened = ReadSiteFile(kNorthCampus);
    EXPECT_FALSE(opened.fromPlan);
    ASSERT_EQ(opened.site.recorders.size(), 2U);
    EXPECT_EQ(SiteDocumentText(opened.site), FileBytes(kNorthCampus));
}

struct PlanCase {
    const char* label;
    std::string content;
};

// Plans give groups and no recorders: the recorders they name are none of this site's.
TEST(SiteFile, PlansOpenAsUnsavedSitesOfTheirGroups) {
    // Lobby names nvr-9 in the CSV and JSON cases, so the empty recorder expected below shows that
    // the name was dropped, not that none was given.
    const PlanCase cases[] = {
        {"CSV",
         "name,cameras,resolution,quality,fps,recorder\n"
         "Lobby,4,1080P,Good,25,nvr-9\n"
         "Yard,2,1080P,Better,15,\n"},
        {"semicolons", "name;cameras;fps\nLobby;4;25\nYard;2;15\n"},
        {"JSON after a byte order mark and blank lines",
         "\xEF\xBB\xBF\n  [{\"name\": \"Lobby\", \"cameras\": 4, \"recorder\": \"nvr-9\"},\n"
         "   {\"name\": \"Yard\", \"cameras\": 2}]\n"},
    };
    for (const PlanCase& plan : cases) {
        SCOPED_TRACE(plan.label);
        const OpenedSite opened = ParseSiteOrPlan(plan.content, "plan");
        EXPECT_TRUE(opened.fromPlan);
        EXPECT_TRUE(opened.site.recorders.empty());
        ASSERT_EQ(opened.site.groups.size(), 2U);
        EXPECT_EQ(opened.site.groups[0].name, "Lobby");
        EXPECT_EQ(opened.site.groups[0].cameras, 4);
        EXPECT_EQ(opened.site.groups[1].name, "Yard");
        for (const CameraGroup& group : opened.site.groups) {
            EXPECT_EQ(group.recorder, "");
        }
    }
}

TEST(SiteFile, ASiteDocumentMayStartWithAByteOrderMarkAndBlanks) {
    const OpenedSite opened =
        ParseSiteOrPlan("\xEF\xBB\xBF \r\n{\"morvane_site\": 1, \"name\": \"Gate\"}", "site");
    EXPECT_FALSE(opened.fromPlan);
    EXPECT_EQ(opened.site.name, "Gate");
}

struct RefusalCase {
    const char* label;
    std::string content;
    std::string place;  // file:line:column, as the message starts
};

TEST(SiteFile, RefusalsNameTheFileLineAndColumn) {
    // Columns count from 1 and point at the first character refused. In the plan, "Gate,2," fills
    // columns 1 to 7, so 99 starts at 8; in the broken JSON the second comma is character 20.
    const RefusalCase cases[] = {
        {"a site's refused value",
         "{\"morvane_site\": 1,\n \"groups\": [{\"cameras\": 2, \"resolution\": \"1080P\", "
         "\"quality\": \"Good\", \"fps\": 26}]}",
         "in.morvane:2:77:"},
        {"a plan's refused value", "name,cameras,fps\nGate,2,99\n", "in.morvane:2:8:"},
        {"a site that is no JSON", "{\"morvane_site\": 1,,}", "in.morvane:1:20:"},
        {"an empty file", "", "in.morvane:1:1:"},
    };
    for (const RefusalCase& refused : cases) {
        SCOPED_TRACE(refused.label);
        try {
            ParseSiteOrPlan(refused.content, "in.morvane");
            ADD_FAILURE() << "accepted";
        } catch (const PlacedError& error) {
            // The closing colon in place makes the column exact: "2:8:" does not match a message
            // that says 2:80.
            EXPECT_TRUE(std::string(error.what()).starts_with(refused.place)) << error.what();
        }
    }
}

TEST(SiteFile, AFileThatCannotBeReadIsRefusedByName) {
    const testing::TempFolder folder;
    const std::string missing = folder.Path() + "missing.morvane";
    try {
        ReadSiteFile(missing);
        ADD_FAILURE() << "read";
    } catch (const InputError& error) {
        EXPECT_NE(std::string(error.what()).find("missing.morvane"), std::string::npos)
            << error.what();
    }
}

// The window reads what it opened, and never waits for a pipe's writer that may never come.
TEST(SiteFile, AWindowsReadRefusesAPipeWithoutWaiting) {
    const testing::TempFolder folder;
    const std::string pipe = folder.Path() + "site.morvane";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    try {
        // Opening a pipe to read normally blocks until something opens it to write, and nothing
        // here does, so a reader without this check would hang the test instead of failing it.
        ReadSiteFile(pipe, FileSources::RegularFilesOnly);
        ADD_FAILURE() << "read";
    } catch (const NotAFileError& error) {
        EXPECT_EQ(std::string(error.what()), "cannot read the site or plan file '" + pipe +
                                                 "': it is a named pipe, not a file");
    }
}

TEST(SiteFile, ADashIsAFileNotStandardInput) {
    const testing::TempFolder folder;
    folder.Write("-", "{\"morvane_site\": 1, \"name\": \"Dash\"}");
    const std::string previous = std::filesystem::current_path();
    // A dash is a relative name, so it is looked up in the working directory. That is shared by
    // the whole process, so it is put back before the result is checked.
    std::filesystem::current_path(folder.Path());
    const OpenedSite opened = ReadSiteFile("-");
    std::filesystem::current_path(previous);
    EXPECT_EQ(opened.site.name, "Dash");
}

TEST(SiteFile, SaveAsAddsTheExtensionOnlyToANameWithoutOne) {
    // A dot counts as an extension's only inside the last part of the path and past its first
    // character: neither the dot in sites.old nor the one that starts .north does.
    const std::pair<const char*, const char*> cases[] = {
        {"/sites/north", "/sites/north.morvane"},
        {"/sites/north.morvane", "/sites/north.morvane"},
        {"/sites/north.json", "/sites/north.json"},
        {"/sites.old/north", "/sites.old/north.morvane"},
        {"/sites/.north", "/sites/.north.morvane"},
    };
    for (const auto& [given, saved] : cases) {
        EXPECT_EQ(WithSiteExtension(QString::fromUtf8(given)).toStdString(), saved) << given;
    }
}

}  // namespace
}  // namespace morvane
