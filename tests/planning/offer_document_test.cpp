/*
 * Checks the parts of a site that belong to an offer: customer, notes, currency, prices, disk
 * sizes and failover recorders. The first tests go through ParseSiteDocument and SiteDocumentText,
 * the later ones through the editing functions SetDetails, CheckGroupRecorder, CheckRecorderEdit,
 * HeirOfRecorder and RecorderForNewGroup. Both ways have to agree: what an editor accepts must
 * parse again once written, and what a document refuses must be refused while editing.
 */
#include <gtest/gtest.h>

#include <string>

#include "planning/input_error.h"
#include "planning/recorder_fields.h"
#include "planning/site_details.h"
#include "planning/site_document.h"
#include "planning/site_editing.h"

namespace morvane {
namespace {

// Gives the message of the refusal, or "accepted" if there was none. That word contains none of
// the texts the table below looks for, so a document wrongly accepted fails its case.
std::string Refusal(const std::string& document) {
    try {
        ParseSiteDocument(document, "site.morvane");
    } catch (const PlacedError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(OfferDocument, EveryKeyIsWrittenBackAsRead) {
    // In a raw string the \n inside the notes stays a backslash and an n, so it is the JSON reader
    // that turns it into a line break.
    const std::string document = R"({
  "morvane_site": 1,
  "name": "Depot",
  "customer": "ACME Logistics",
  "prepared_by": "Secure Installs Ltd",
  "notes": "Gate camera on the pole.\nSecond line.",
  "currency": "EUR",
  "disk_sizes": ["8TB", "16TB"],
  "failover_days": 10,
  "groups": [
    {"cameras": 1, "bitrate": 4, "recorder": "main"}
  ],
  "recorders": [
    {"name": "main", "disk": "8TB", "disks": 4, "raid": 5, "hot_spares": 0, "reserve": 0, "bays": 8, "rebuild_mb_per_s": 150, "price": 1500.00, "disk_price": 120.50},
    {"name": "spare", "disk": "8TB", "disks": 1, "hot_spares": 0, "reserve": 0, "failover": true}
  ]
}
)";
    const Site site = ParseSiteDocument(document, "site.morvane");
    EXPECT_EQ(site.notes, "Gate camera on the pole.\nSecond line.");
    // Prices are held as whole cents: 120.50 becomes 12050, and is written with both decimals
    // again.
    EXPECT_EQ(site.recorders[0].diskPriceCents, 12'050U);
    EXPECT_TRUE(site.recorders[1].failover);
    const std::string written = SiteDocumentText(site);
    EXPECT_EQ(ParseSiteDocument(written, "written.morvane"), site);
    // Comparing sites alone would not notice a change in the written form, so these pieces also
    // pin the order of the keys, the spacing and the two decimals of a price.
    for (const char* member : {R"("disk_sizes": ["8TB","16TB"])", R"("failover_days": 10)",
                               R"("price":1500.00,"disk_price":120.50)", R"("failover":true)",
                               R"("bays":8,"rebuild_mb_per_s":150)"}) {
        EXPECT_NE(written.find(member), std::string::npos) << member << "\n" << written;
    }
}

TEST(OfferDocument, RefusedWithTheirPlace) {
    // The recorder object is left open so that a case can add one more member and then close it
    // with }]}. The group fragment ends in a comma because the recorders follow it.
    const std::string recorder = R"("recorders": [{"name": "main", "disk": "8TB")";
    const std::string group = R"("groups": [{"cameras": 1, "bitrate": 4, "recorder": "main"}], )";
    // Several cases sit just past a rule: 12.345 has a third decimal, failover is the number 1
    // instead of true, and 0 bays is below the least count. An empty disk_sizes list is refused,
    // although the key may be left out.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"morvane_site": 1, )" + group + recorder + R"(, "failover": true}]})",
         "groups[0]: 'main' is a failover recorder"},
        {R"({"morvane_site": 1, )" + recorder + R"(, "price": 12.345}]})", "recorders[0].price"},
        {R"({"morvane_site": 1, )" + recorder + R"(, "bays": 0}]})", "recorders[0].bays"},
        {R"({"morvane_site": 1, )" + recorder + R"(, "failover": 1}]})", "recorders[0].failover"},
        {R"({"morvane_site": 1, )" + recorder + R"(, "rebuild_mb_per_s": 10001}]})",
         "recorders[0].rebuild_mb_per_s"},
        {R"({"morvane_site": 1, "currency": "EURO-DOLLAR"})", "currency"},
        {R"({"morvane_site": 1, "notes": "one\u0007two"})", "notes"},
        {R"({"morvane_site": 1, "customer": "\u202Eevil"})", "customer"},
        {R"({"morvane_site": 1, "disk_sizes": []})", "disk_sizes gives no size"},
        {R"({"morvane_site": 1, "disk_sizes": ["8 parsecs"]})", "disk_sizes[0]"},
        {R"({"morvane_site": 1, "failover_days": 366})", "failover_days"},
    };
    for (const auto& [document, blamed] : cases) {
        EXPECT_NE(Refusal(document).find(blamed), std::string::npos) << document << "\n"
                                                                     << Refusal(document);
    }
}

// The details a planner edits are held to a document's rules, and come back as typed.
TEST(OfferDetails, SetAsADocumentWouldReadThem) {
    // The disk sizes are typed as one text with commas and stray spaces. They are stored as a
    // trimmed list and shown again as "8TB, 16TB".
    const SiteDetails typed{"ACME", "Installs Ltd", "one\ntwo", "EUR", " 8TB,16TB ", "10"};
    Site site;
    SetDetails(site, typed);
    EXPECT_EQ(site.diskSizes, (std::vector<std::string>{"8TB", "16TB"}));
    EXPECT_EQ(site.failoverDays, 10);
    EXPECT_EQ(DetailsOf(site).diskSizes, "8TB, 16TB");
    EXPECT_EQ(ParseSiteDocument(SiteDocumentText(site), "site.morvane"), site);
    // A refusal leaves every detail as it was.
    EXPECT_THROW(SetDetails(site, {.customer = "new", .failoverDays = "400"}), ValueRefusal);
    // The new customer was acceptable and only the 400 days were not, so the customer stays "ACME"
    // only if nothing is stored before the whole set has passed.
    EXPECT_EQ(site.customer, "ACME");
    // Empty texts are not refused; they clear the details, which returns the site to its default
    // state.
    SetDetails(site, {});
    EXPECT_EQ(site, Site{});
    // The refusal names the document's key, such as disk_sizes, and not the member diskSizes. One
    // bad entry, the "lots" after 8TB, is enough to refuse the list.
    const std::pair<SiteDetails, std::string> refused[] = {
        {{.customer = "\u202Eevil"}, "customer"}, {{.notes = "bell\a"}, "notes"},
        {{.currency = "EURODOLLAR"}, "currency"}, {{.diskSizes = "8TB, lots"}, "disk_sizes"},
        {{.failoverDays = "0"}, "failover_days"},
    };
    for (const auto& [details, key] : refused) {
        try {
            Site kept;
            SetDetails(kept, details);
            ADD_FAILURE() << key << " accepted";
        } catch (const ValueRefusal& refusal) {
            EXPECT_EQ(refusal.Field(), key);
        }
    }
}

// A planner saves only what a document reads back: no group records on a failover recorder.
TEST(OfferEditing, KeepsGroupsOffFailoverRecorders) {
    Site site = ParseSiteDocument(R"({"morvane_site": 1,
        "groups": [{"cameras": 1, "bitrate": 4, "recorder": "main"}],
        "recorders": [{"name": "spare", "disk": "8TB", "failover": true},
                      {"name": "main", "disk": "8TB"}]})",
                                  "site.morvane");
    EXPECT_THROW(CheckGroupRecorder(site, "spare"), ValueRefusal);
    EXPECT_NO_THROW(CheckGroupRecorder(site, "main"));
    // The changed recorder is valid by itself, so making it raises nothing. CheckRecorderEdit
    // refuses it because the group still records on "main", and accepts it below once the groups
    // are gone.
    const Recorder failing = WithRecorderField(site.recorders[1], RecorderField::Failover, "true");
    EXPECT_THROW(CheckRecorderEdit(site, 1, failing), ValueRefusal);
    // New groups and the groups of a removed recorder go to one that records.
    EXPECT_EQ(RecorderForNewGroup(site, 0), "main");
    site.recorders.push_back(DefaultRecorder("other"));
    // Without "main", at position 1, the choice is between "spare" and the recorder just added.
    // Only the added one records, so it inherits the groups.
    EXPECT_EQ(HeirOfRecorder(site, 1), "other");
    site.groups.clear();
    EXPECT_NO_THROW(CheckRecorderEdit(site, 1, failing));
    // With one recorder, a failover one, groups naming none record on none.
    EXPECT_NO_THROW(
        ParseSiteDocument(R"({"morvane_site": 1, "groups": [{"cameras": 1, "bitrate": 4}],
        "recorders": [{"name": "spare", "disk": "8TB", "failover": true}]})",
                          "site.morvane"));
}

// Where every recorder is a failover one, new and inherited groups name none, and the site so
// saved opens again.
TEST(OfferEditing, GroupsOfASiteOfFailoversOnlyNameNoRecorder) {
    Site site = ParseSiteDocument(R"({"morvane_site": 1,
        "groups": [{"cameras": 1, "bitrate": 4, "recorder": "main"}],
        "recorders": [{"name": "spare", "disk": "8TB", "failover": true},
                      {"name": "standby", "disk": "8TB", "failover": true},
                      {"name": "main", "disk": "8TB"}]})",
                                  "site.morvane");
    // With "main" left out, two failover recorders remain and neither may inherit, so the answer
    // is an empty name and not an exception.
    EXPECT_EQ(HeirOfRecorder(site, 2), "");
    // This removes "main" while the group still names it; the next line must clear that name, or
    // the group would refer to a recorder the site no longer has.
    site.recorders.pop_back();
    site.groups[0].recorder = HeirOfRecorder(site, 0);
    EXPECT_EQ(RecorderForNewGroup(site, 0), "");
    // The copy stands for a new group that names no recorder. Reading back then covers two such
    // groups beside two failover recorders.
    site.groups.push_back(site.groups[0]);
    const Site reread = ParseSiteDocument(SiteDocumentText(site), "site.morvane");
    ASSERT_EQ(reread.groups.size(), 2U);
    EXPECT_EQ(reread.groups[1].recorder, "");
}

}  // namespace
}  // namespace morvane
