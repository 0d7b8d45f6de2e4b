import type { FieldTables, GroupRow, RecorderRow, SiteDetails, SiteSummary, Units } from "morvane-library";
import type { Captions } from "./captions";
import { checkText } from "./results_view";
import { drawStorageChart } from "./storage_chart";
import { chartContent } from "./chart_content";

// The customer's report, laid out for print (and the browser's Save as PDF): the desktop
// planner's report, from the same figures and words.
export interface ReportContent {
  captions: Captions;
  tables: FieldTables;
  summary: SiteSummary;
  details: SiteDetails;
  groups: GroupRow[];
  recorders: RecorderRow[];
  recorderFieldsShown: (row: RecorderRow, name: string) => string;
  retentionDays: string;
  units: Units;
  version: string;
  languageTag: string;
}

export function buildReport(report: HTMLElement, content: ReportContent): void {
  const { captions } = content;
  const made = new Date().toLocaleDateString(content.languageTag, { dateStyle: "long" });
  report.replaceChildren(
    element("h1", captions.get("Planner.Report.Title", captions.words(content.summary.title))),
    element("p", captions.get("Planner.Report.MadeOn", made, content.version)),
    element(
      "p",
      content.retentionDays === ""
        ? captions.get("Planner.Report.NoTarget")
        : captions.get("Planner.Report.Target", content.retentionDays),
    ),
    ...whoseReport(content),
    element("h2", captions.get("Planner.Report.Assumptions")),
    assumptions(content),
    element("h2", captions.get("Planner.Report.Groups")),
    groupsTable(content),
    element("h2", captions.get("Planner.Report.Recorders")),
    ...recorders(content),
    chart(content),
    element("h2", captions.get("Planner.Report.Totals")),
    pairTable(totals(content)),
  );
}

// The customer, the installer and the notes, each only where the site gives it.
function whoseReport({ captions, details }: ReportContent): HTMLElement[] {
  const lines: HTMLElement[] = [];
  if (details.customer !== "") {
    lines.push(element("p", captions.get("Planner.Report.Customer", details.customer)));
  }
  if (details.prepared_by !== "") {
    lines.push(element("p", captions.get("Planner.Report.PreparedBy", details.prepared_by)));
  }
  if (details.notes !== "") {
    const notes = element("p", details.notes);
    notes.style.whiteSpace = "pre-line";
    lines.push(element("h2", captions.get("Planner.Report.Notes")), notes);
  }
  return lines;
}

function assumptions({ captions, units, summary }: ReportContent): HTMLElement {
  const list = document.createElement("ul");
  for (const key of [
    units === "decimal" ? "Planner.Report.DecimalUnits" : "Planner.Report.BinaryUnits",
    "Planner.Report.Megabits",
    "Planner.Report.Schedules",
    "Planner.Report.PlusCodecs",
    "Planner.Report.CustomRate",
    "Planner.Report.CapacityMeaning",
  ]) {
    list.append(element("li", captions.get(key)));
  }
  list.append(
    element(
      "li",
      summary.headroom === "0"
        ? captions.get("Planner.Report.NoHeadroom")
        : captions.get("Planner.Report.Headroom", summary.headroom),
    ),
  );
  return list;
}

function groupsTable(content: ReportContent): HTMLTableElement {
  const { captions, summary } = content;
  const hasTarget = content.retentionDays !== "";
  const storageTitle = captions.get("Planner.Report.StorageFor", content.retentionDays);
  const headers: Array<[string, boolean]> = [
    [captions.get("Planner.Report.Group"), false],
    [captions.get("Planner.Results.Recorder"), false],
    [captions.get("Planner.Results.Cameras"), true],
    [captions.get("Planner.Report.SelectionColumn"), false],
    [captions.get("Planner.Report.ScheduleColumn"), false],
    [captions.get("Planner.Report.RateEach"), true],
    [captions.get("Planner.Report.RateGroup"), true],
  ];
  if (hasTarget) {
    headers.push([storageTitle, true]);
  }
  const field = fieldReader(content.tables);
  const rows = content.groups.map((group) => {
    const cells = [
      field(group, "name"),
      field(group, "recorder"),
      field(group, "cameras"),
      selectionText(content, group, field),
      captions.get("Planner.Report.Schedule", field(group, "hours_per_day"), field(group, "motion")),
      ...group.figures.slice(0, hasTarget ? 3 : 2),
    ];
    return cells;
  });
  const total = [captions.get("Planner.Report.Total"), "", summary.cameras, "", "", "", summary.incoming];
  if (hasTarget) {
    total.push(summary.target);
  }
  rows.push(total);
  return table(headers, rows, "report-groups");
}

type FieldReader = (group: GroupRow, name: string) => string;

function fieldReader(tables: FieldTables): FieldReader {
  const position = new Map(tables.groups.map((field, index) => [field.name, index]));
  return (group, name) => group.fields[position.get(name) ?? -1] ?? "";
}

// "PAL H264 1080P(1920x1080), Good, 25 fps, I-frame gap 2", or the measured rate, then the audio.
function selectionText(content: ReportContent, group: GroupRow, field: FieldReader): string {
  const { captions } = content;
  const bitrate = field(group, "bitrate");
  let text =
    bitrate !== ""
      ? captions.get("Planner.Report.Measured", bitrate)
      : captions.get(
          "Planner.Report.Selection",
          field(group, "standard"),
          field(group, "codec"),
          field(group, "resolution"),
          qualityCaption(content, field(group, "quality")),
          field(group, "fps"),
          field(group, "gap"),
        );
  const audio = field(group, "audio");
  if (audio !== "" && audio !== "0") {
    text += ", " + captions.get("Planner.Report.Audio", audio);
  }
  return text;
}

function qualityCaption({ captions, tables }: ReportContent, quality: string): string {
  const domain = tables.groups.find((field) => field.name === "quality")?.domain;
  const choice = domain?.kind === "choice" ? domain.choices.find((entry) => entry.value === quality) : undefined;
  return choice === undefined ? quality : captions.choice(choice);
}

function recorders(content: ReportContent): HTMLElement[] {
  const { captions } = content;
  if (content.recorders.length === 0) {
    return [element("p", captions.get("Planner.Report.NoRecorders"))];
  }
  return content.recorders.flatMap((row) => {
    const results = row.results;
    const [usable, recording] = captions.args(results.capacity);
    const limit = content.recorderFieldsShown(row, "max_mbps");
    const pairs: Array<[string, string]> = [
      [captions.get("Planner.Report.Disks"), results.array.map((words) => captions.words(words)).join(", ")],
      [captions.get("Planner.Results.Cameras"), captions.words(results.cameras)],
      [
        captions.get("Planner.Results.Incoming"),
        limit === ""
          ? captions.words(results.incoming)
          : captions.get("Planner.Report.RateOfLimit", captions.words(results.incoming), limit),
      ],
      [captions.get("Planner.Report.Usable"), usable],
      [captions.get("Planner.Report.ForRecordings"), recording ?? usable],
      [captions.get("Planner.Results.Retention"), captions.words(results.retention)],
    ];
    if (results.disksNeeded !== null && results.needed !== null) {
      pairs.push([captions.words(content.summary.neededCaption), captions.words(results.needed)]);
      pairs.push([captions.get("Planner.Results.DisksNeeded"), captions.words(results.disksNeeded)]);
    }
    if (results.checks.length > 0) {
      pairs.push([
        captions.get("Planner.Results.Checks"),
        results.checks.map((check) => checkText(captions, check)).join("\n"),
      ]);
    }
    if (results.cost !== "") {
      pairs.push([captions.get("Planner.Report.Cost"), results.cost]);
    }
    const heading = element("h3", captions.words(results.name));
    return [heading, pairTable(pairs)];
  });
}

function chart(content: ReportContent): HTMLElement {
  const box = document.createElement("section");
  box.className = "chart";
  box.append(element("h2", content.captions.get("Planner.Report.Chart")));
  const drawing = document.createElement("div");
  drawStorageChart(drawing, chartContent(content.captions, content.summary.chart));
  box.append(drawing);
  return box;
}

function totals({ captions, summary, retentionDays }: ReportContent): Array<[string, string]> {
  const pairs: Array<[string, string]> = [
    [captions.get("Planner.Results.Cameras"), summary.cameras],
    [captions.get("Planner.Results.Incoming"), captions.words(summary.incomingWithHeadroom)],
    [captions.get("Planner.Report.Usable"), summary.usable],
    [captions.get("Planner.Report.ForRecordings"), summary.recording],
  ];
  if (summary.targetWithHeadroom !== null) {
    pairs.push([captions.get("Planner.Report.StorageFor", retentionDays), captions.words(summary.targetWithHeadroom)]);
  }
  if (summary.cost !== "") {
    pairs.push([captions.get("Planner.Report.Cost"), summary.cost]);
    pairs.push([captions.get("Planner.Report.CostPerCamera"), summary.costPerCamera]);
  }
  if (summary.checksSummary !== null) {
    pairs.push([captions.get("Planner.Results.Checks"), checkText(captions, summary.checksSummary)]);
  }
  return pairs;
}

function table(headers: Array<[string, boolean]>, rows: string[][], className: string): HTMLTableElement {
  const made = document.createElement("table");
  made.className = className;
  const headRow = document.createElement("tr");
  for (const [text, number] of headers) {
    const cell = element("th", text);
    cell.setAttribute("scope", "col");
    if (number) {
      cell.className = "number";
    }
    headRow.append(cell);
  }
  const head = document.createElement("thead");
  head.append(headRow);
  const body = document.createElement("tbody");
  for (const row of rows) {
    const line = document.createElement("tr");
    row.forEach((text, index) => {
      const cell = element("td", text);
      if (headers[index]?.[1]) {
        cell.className = "number";
      }
      line.append(cell);
    });
    body.append(line);
  }
  made.append(head, body);
  return made;
}

// Labels beside their figures, so that every figure reads on one line.
function pairTable(pairs: Array<[string, string]>): HTMLTableElement {
  const made = document.createElement("table");
  made.className = "pairs";
  const body = document.createElement("tbody");
  for (const [label, value] of pairs) {
    const line = document.createElement("tr");
    const head = element("th", label);
    head.setAttribute("scope", "row");
    const cell = element("td", value);
    cell.style.whiteSpace = "pre-line";
    line.append(head, cell);
    body.append(line);
  }
  made.append(body);
  return made;
}

function element(name: string, text: string): HTMLElement {
  const made = document.createElement(name);
  made.textContent = text;
  return made;
}
