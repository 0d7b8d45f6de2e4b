// The web planner's library gives the estimator's figures, refusals and documents.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { after, before, beforeEach, describe, test } from "node:test";
import { loadLibrary, repositoryRoot } from "./load_library.mjs";

const estimator =
  process.env.MORVANE_ESTIMATE ?? resolve(repositoryRoot, "build/bin/morvane-estimate");
const exampleSite = resolve(repositoryRoot, "docs/example-site.morvane");
const formatOptions = { json: ["--json"], csv: ["--csv"], text: [] };

// What the estimator prints; a site that fails a check exits with status 1 and still reports.
function estimate(...args) {
  try {
    return execFileSync(estimator, args, { encoding: "utf8" });
  } catch (failed) {
    if (failed.status === 1) {
      return failed.stdout;
    }
    throw failed;
  }
}

let library;
let session;
let scratch;
before(async () => {
  library = await loadLibrary();
  scratch = mkdtempSync(join(tmpdir(), "morvane-web-"));
});
after(() => rmSync(scratch, { recursive: true, force: true }));

function openExample() {
  session?.delete();
  session = new library.SiteSession();
  assert.deepEqual(JSON.parse(session.open(readFileSync(exampleSite), "example-site.morvane")), {
    fromPlan: false,
  });
}

// A measured bit rate replaces the table's rate: the document leaves out the fields that set it,
// which the session still holds as they were edited.
function withoutUnusedSelections(report) {
  const parsed = JSON.parse(report);
  for (const group of parsed.groups) {
    if (group.selection.bitrate !== null) {
      delete group.selection;
    }
  }
  return parsed;
}

// The session's figures against the estimator's of the document the session writes, and, once
// that document is opened again, its whole report byte for byte.
function assertReportedAsTheEstimatorDoes(format, units) {
  const saved = join(scratch, "saved.morvane");
  writeFileSync(saved, session.documentText());
  const si = units === "decimal" ? ["--si"] : [];
  const estimated = estimate("--site", saved, ...formatOptions[format], ...si);
  if (format === "json") {
    assert.deepEqual(
      withoutUnusedSelections(session.report(format, units)),
      withoutUnusedSelections(estimated),
    );
  }
  assert.deepEqual(JSON.parse(session.open(readFileSync(saved), "saved.morvane")), {
    fromPlan: false,
  });
  assert.equal(session.report(format, units), estimated);
}

function groupRow(row) {
  return JSON.parse(session.groupRows(row, 1))[0];
}

function fieldIndex(name) {
  return JSON.parse(library.fieldTables()).groups.findIndex((field) => field.name === name);
}

describe("the example site", () => {
  before(openExample);

  for (const format of Object.keys(formatOptions)) {
    test(`is reported as the estimator reports it, ${format}`, () => {
      assert.equal(
        session.report(format, "binary"),
        estimate("--site", exampleSite, ...formatOptions[format]),
      );
    });
  }

  test("is written as the estimator writes it", () => {
    assert.equal(session.documentText(), estimate("--site", exampleSite, "--write-site", "-"));
  });

  test("shows each group's figures and each recorder's results", () => {
    assert.deepEqual(groupRow(0).figures, ["4.09", "24.53", "7.95 TB"]);
    // Reception's measured bit rate replaces the rate its resolution, quality and fps would give.
    const unused = groupRow(5).counts.flatMap((counts, field) => (counts ? [] : [field]));
    assert.deepEqual(unused, ["codec", "resolution", "quality", "fps", "scene"].map(fieldIndex));
    const [north, south] = JSON.parse(session.recorderRows());
    assert.deepEqual(north.results.incoming, { key: "", args: ["82.62"] });
    assert.deepEqual(south.results.checks[0], {
      passed: false,
      symbol: "✗",
      words: { key: "Planner.Check.ShortByDisk", args: [] },
    });
    const summary = JSON.parse(session.summary());
    assert.deepEqual(summary.checksSummary.words, {
      key: "Planner.Checks.Failed",
      args: ["1", "4"],
    });
    assert.equal(summary.chart.recorders[1].short, true);
  });
});

describe("editing", () => {
  beforeEach(openExample);

  test("a field set by name changes the figures as the estimator works them out", () => {
    assert.deepEqual(JSON.parse(session.setGroupField(0, "cameras", "7")), {});
    assert.deepEqual(JSON.parse(session.setRecorderField(1, "disks", "6")), {});
    assert.equal(groupRow(0).fields[fieldIndex("cameras")], "7");
    assertReportedAsTheEstimatorDoes("json", "decimal");
    assertReportedAsTheEstimatorDoes("text", "binary");
  });

  test("a wrong value is refused with the library's reason, changing nothing", () => {
    const before = session.documentText();
    const cases = [
      ["group", 0, "fps", "26", "expected a whole number from 1 to 25 for PAL"],
      ["group", 0, "recorder", "nvr-east", "expected a recorder of the site: nvr-north, nvr-south"],
      ["recorder", 0, "raid", "7", null],
      ["recorder", 1, "name", "nvr-north", "another recorder has this name"],
    ];
    for (const [table, row, field, value, accepted] of cases) {
      const set = table === "group" ? "setGroupField" : "setRecorderField";
      const { refusal } = JSON.parse(session[set](row, field, value));
      assert.equal(refusal.field, field);
      assert.equal(refusal.value, value);
      if (accepted) {
        assert.ok(refusal.accepted.startsWith(accepted), refusal.accepted);
      }
      assert.ok(refusal.message.startsWith(`${field}: '${value}' is not accepted`));
    }
    assert.equal(session.documentText(), before);
  });

  test("a new standard brings the row's resolutions and frame rates with it", () => {
    const fps = (row) => JSON.parse(session.groupFieldDomain(row, "fps")).choices.length;
    assert.equal(fps(0), 25);
    assert.deepEqual(JSON.parse(session.setGroupField(0, "standard", "NTSC")), {});
    assert.equal(fps(0), 30);
    assert.equal(groupRow(0).fields[fieldIndex("standard")], "NTSC");
  });

  test("a renamed recorder takes its groups along, and a removed one hands them on", () => {
    assert.deepEqual(JSON.parse(session.setRecorderField(0, "name", "nvr-west")), {});
    const recorderColumn = fieldIndex("recorder");
    assert.equal(groupRow(0).fields[recorderColumn], "nvr-west");
    session.removeRecorder(0);
    assert.equal(session.recorderCount(), 1);
    assert.equal(groupRow(0).fields[recorderColumn], "nvr-south");
    assertReportedAsTheEstimatorDoes("json", "binary");
  });

  test("rows are added, duplicated, moved and removed", () => {
    const names = () =>
      JSON.parse(session.groupRows(0, 100)).map((row) => row.fields[fieldIndex("name")]);
    session.addGroups(1, 1);
    assert.equal(names()[1], "Group 2");
    assert.equal(groupRow(1).fields[fieldIndex("recorder")], "nvr-north");
    session.duplicateGroups([0, 2]);
    assert.deepEqual(names().slice(0, 5), [
      "Gates",
      "Group 2",
      "Quay cranes",
      "Gates",
      "Quay cranes",
    ]);
    assert.equal(session.moveGroups([3, 4], -1), true);
    assert.deepEqual(names().slice(1, 5), ["Group 2", "Gates", "Quay cranes", "Quay cranes"]);
    assert.equal(session.moveGroups([0], -1), false);
    session.removeGroups([3, 1, 2, 99]);
    assert.equal(session.documentText(), estimate("--site", exampleSite, "--write-site", "-"));
  });

  test("rows pasted from a spreadsheet go in before the row, or are refused whole", () => {
    const copied = session.copyGroups([0, 5]);
    assert.ok(copied.startsWith("name\tcameras\t"), copied);
    assert.deepEqual(JSON.parse(session.pasteGroups(1, copied)), {});
    assert.equal(session.groupCount(), 8);
    assert.deepEqual(groupRow(1).fields, groupRow(0).fields);
    assert.deepEqual(groupRow(2).fields, groupRow(7).fields);
    const unknownRecorder = "name\tcameras\trecorder\nDock\t2\tnvr-east\n";
    const { refusal } = JSON.parse(session.pasteGroups(0, unknownRecorder));
    assert.match(refusal.message, /nvr-east/);
    assert.equal(session.groupCount(), 8);
  });

  test("the target retention and the site's name are set as a document gives them", () => {
    assert.deepEqual(JSON.parse(session.setRetentionDays("45")), {});
    assert.equal(session.retentionDays(), "45");
    assert.match(JSON.parse(session.setRetentionDays("0")).refusal.accepted, /1 to 3650/);
    session.setSiteName("Depot\u001b[2J north");
    assert.equal(session.siteName(), "Depot[2J north");
    assert.deepEqual(JSON.parse(session.setRetentionDays("")), {});
    assert.equal(JSON.parse(session.summary()).target, "");
    assertReportedAsTheEstimatorDoes("csv", "decimal");
  });
});

describe("opening", () => {
  beforeEach(openExample);

  test("a plan opens as the desktop planner opens it, its recorders given the usual disks", () => {
    const plan = "name,cameras,fps,recorder\nGate,4,15,nvr-a\nYard,2,10,\n";
    assert.deepEqual(JSON.parse(session.open(plan, "plan.csv")), { fromPlan: true });
    assert.equal(session.groupCount(), 2);
    assert.equal(session.recorderCount(), 0);
    assert.equal(groupRow(0).fields[fieldIndex("recorder")], "");
  });

  test("a file that cannot be read is refused at its line and column, keeping the site", () => {
    const before = session.documentText();
    const bad = '{"morvane_site": 1, "groups": [{"fps": 99}]}';
    const { error } = JSON.parse(session.open(bad, "bad.morvane"));
    assert.match(error, /^bad\.morvane:1:\d+: /);
    assert.match(error, /groups\[0\]/);
    assert.equal(session.documentText(), before);
    const utf16 = new Uint8Array([0xff, 0xfe, 0x7b, 0x00]);
    assert.ok(JSON.parse(session.open(utf16, "utf16.morvane")).error);
  });
});

const germanFile = () => readFileSync(resolve(repositoryRoot, "lang/German.lang"));

describe("the planner's texts", () => {
  test("come from a shipped language file, with the planner's English where it has none", () => {
    const english = JSON.parse(library.plannerTexts(""));
    assert.equal(english["Planner.Save"], "&Save");
    assert.equal(english["Velnor.Good"], "Good");
    const german = JSON.parse(library.plannerTexts(germanFile()));
    assert.equal(german["Planner.Save"], "&Speichern");
    const windows1252 = Buffer.from("[String]\nPlanner.Save=Enregistr\xe9\n", "latin1");
    const old = JSON.parse(library.plannerTexts(windows1252));
    assert.equal(old["Planner.Save"], "Enregistré");
    assert.equal(old["Planner.Open"], english["Planner.Open"]);
  });

  test("name new groups and recorders in the language chosen", () => {
    openExample();
    session.useLanguage(germanFile());
    session.addGroups(0, 1);
    const german = JSON.parse(library.plannerTexts(germanFile()));
    assert.equal(groupRow(0).fields[0], german["Planner.NewGroup"].replace("%1", "1"));
  });
});
