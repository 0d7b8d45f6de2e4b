// What the WebAssembly build of the planning library (build-web/wasm/morvane_library.mjs) gives
// the page. Every figure, refusal and document byte comes from the library; the page only shows
// them. Methods that return structured data return it as JSON text, of the type named beside
// them, so that a large site crosses into the page in one piece.

export interface LibraryOptions {
  // The module's .wasm file as bytes, where the page or a test has them already.
  wasmBinary?: ArrayBuffer | Uint8Array;
  // Where the .wasm file is, when it is not beside the module.
  locateFile?: (path: string, prefix: string) => string;
}

export default function createMorvaneLibrary(options?: LibraryOptions): Promise<MorvaneLibrary>;

export interface MorvaneLibrary {
  SiteSession: new () => SiteSession;
  // JSON FieldTables: the columns of the groups and recorders tables and their editors.
  fieldTables(): string;
  // JSON Record<string, string>: every text the planner shows, keyed as in the language files
  // ("Planner.Save", and "Velnor.Good" for the quality grades), read from the bytes of a shipped
  // lang/*.lang file by the planner's own reader, with the planner's English where the file lacks
  // a text. Give an empty string for English alone. "%1", "%2" stand for Words' arguments; "&"
  // marks a desktop shortcut letter ("&&" is one "&"); a line break is a real "\n".
  plannerTexts(languageFile: Uint8Array | string): string;
}

// One site being edited. Rows are counted from 0. Every change works the figures out again; a
// refused change changes nothing. Undo and redo are the page's: documentText() before a change,
// open() of that text to go back.
export interface SiteSession {
  // Frees the session's memory; the object is unusable afterwards.
  delete(): void;

  // A site document (JSON) or one of the estimator's plans (CSV, or a JSON array), as its bytes;
  // fileName names it in messages. JSON Opened. Refused whole, keeping the site before, when it
  // cannot be read.
  open(content: Uint8Array | string, fileName: string): string;
  // An empty site, as the desktop planner's New gives it.
  clear(): void;
  // The language new groups and recorders are named in ("Group 3"), from the bytes of its
  // lang/*.lang file, as plannerTexts() takes them; English until called.
  useLanguage(languageFile: Uint8Array | string): void;
  // The site document a Save writes, exactly as the estimator's --write-site writes it.
  documentText(): string;
  // The estimator's report of the site (--site FILE --json, or --csv, or the text one) in units
  // "decimal" or "binary", byte for byte.
  report(format: "json" | "csv" | "text", units: Units): string;

  // The units sizes are shown in: the site's own, else decimal. Saved with the site, but not a
  // change of it (no undo step needed).
  units(): Units;
  setUnits(units: Units): void;

  siteName(): string;
  // JSON Outcome. A name loses any characters that could steer a terminal.
  setSiteName(name: string): string;
  // "" for none, or whole days 1 to 3650. JSON Outcome.
  setRetentionDays(days: string): string;
  // "" or the days as text.
  retentionDays(): string;
  // The whole percentage, 0 to 100, the worst figures lie above the typical ones. JSON Outcome.
  setHeadroom(percent: string): string;
  headroom(): string;
  // JSON SiteDetails: what the report's heading and the offer take, as text.
  details(): string;
  // One detail by its key, refused by the rules a site document holds it to. JSON Outcome.
  setDetail(key: keyof SiteDetails, text: string): string;

  groupCount(): number;
  recorderCount(): number;
  // JSON GroupRow[]: the rows first to first + count - 1 that exist.
  groupRows(first: number, count: number): string;
  // JSON RecorderRow[]: every recorder with its results.
  recorderRows(): string;
  // JSON SiteSummary: the totals, the checks and the chart.
  summary(): string;
  // JSON FieldDomain: the editor of one cell, for its row (resolutions and frame rates of the
  // row's standard, the site's recorders).
  groupFieldDomain(row: number, field: string): string;
  recorderFieldDomain(row: number, field: string): string;

  // field is a FieldDescription's name ("fps"); text as a site document gives it. JSON Outcome.
  setGroupField(row: number, field: string, text: string): string;
  setRecorderField(row: number, field: string, text: string): string;

  // count new groups before row, on the recorder of the row above (or the first recorder).
  addGroups(row: number, count: number): void;
  // Copies of the rows, in their order, after the last of them.
  duplicateGroups(rows: number[]): void;
  removeGroups(rows: number[]): void;
  // by is -1 (up) or 1 (down); false, changing nothing, when a row would leave the table.
  moveGroups(rows: number[], by: number): boolean;
  // Tab-separated rows pasted from a spreadsheet, with or without the header line, inserted
  // before row. JSON Outcome; refused whole.
  pasteGroups(row: number, text: string): string;
  // The rows as tab-separated text with the header line, for a spreadsheet.
  copyGroups(rows: number[]): string;

  // A recorder with the usual disks and a name of its own, before row.
  addRecorder(row: number): void;
  // Its groups move to the first recorder left.
  removeRecorder(row: number): void;
}

export type Units = "decimal" | "binary";

// By the site document's keys; "" for none (the usual disk sizes, the usual failover days).
export interface SiteDetails {
  customer: string;
  prepared_by: string;
  notes: string;
  currency: string;
  disk_sizes: string; // "8TB, 16TB"
  failover_days: string;
}

// A text in the page's language: plannerTexts()[key] with "%1", "%2", ... replaced by args,
// which are the library's figures and names as written, or Words of their own ("17.14 TB, 20.57
// TB with 20 % headroom" within the totals); with an empty key, args[0] as it is.
export interface Words {
  key: string;
  args: Array<string | Words>;
}

// What the library refused: the field it blames, the value given, what would be accepted, and
// the whole one-line message ("fps: '26' is not accepted; expected ...").
export interface Refusal {
  field: string;
  value: string;
  accepted: string;
  message: string;
}

// {} when done; {refusal} when refused, with nothing changed.
export interface Outcome {
  refusal?: Refusal;
}

// A file that cannot be opened gives error, its one-line message with the line and column.
export interface Opened {
  error?: string;
  // A plan has no site document to save back to: the site starts unsaved, under no file name.
  fromPlan?: boolean;
}

export type FieldKind = "text" | "choice" | "whole_number" | "percent" | "decimal";

export interface Choice {
  // What the field is set to and saved as: "H265", "4M(2560*1440)", "" for none.
  value: string;
  // What the list shows in the page's language ("Good" as the language names the grade, "(none)",
  // "RAID 5"); the value itself when absent.
  caption?: Words;
}

export type FieldDomain =
  | { kind: "text" }
  | { kind: "choice"; choices: Choice[] }
  | { kind: "whole_number" | "percent"; first: number; last: number }
  | { kind: "decimal"; decimals: number };

export interface FieldDescription {
  name: string; // the site document's key and the plan's column: "hours_per_day"
  captionKey: string; // "Planner.Column.hours_per_day"
  kind: FieldKind;
  // The editor, where it is the same on every row; a row's own (the resolutions of its standard,
  // the recorders of the site) comes from groupFieldDomain/recorderFieldDomain.
  domain: FieldDomain;
  dependsOnRow: boolean;
  // Whether the field may be left empty, for none (no bit rate, no limit, no RAID level, no
  // recorder); another field left empty takes its default.
  mayBeEmpty: boolean;
}

export interface FieldTables {
  groups: FieldDescription[]; // in the table's column order
  // The figures shown after the groups' fields, each a caption key.
  groupFigures: string[];
  recorders: FieldDescription[];
  // The results per recorder, each a caption key.
  recorderResults: string[];
}

export interface GroupRow {
  fields: string[]; // FieldTables.groups' order, as the site document saves them
  // Whether each field plays a part in the figures: a measured bit rate replaces the table's rate,
  // and the fields that set it are then shown as not used (and not saved).
  counts: boolean[];
  figures: string[]; // FieldTables.groupFigures' order; "" for no target retention
}

export interface RecorderRow {
  fields: string[]; // FieldTables.recorders' order
  // The results, a Words for each of FieldTables.recorderResults: name (marked when a failover
  // recorder), checks (one Words a check, "✓ " or "✗ " before it), cameras, incoming Mbit/s,
  // capacity, retention, needed, disks needed; the figures with the worst the headroom makes.
  results: RecorderResults;
}

export interface CheckWords {
  passed: boolean;
  symbol: "✓" | "✗";
  words: Words;
}

export interface RecorderResults {
  name: Words;
  checks: CheckWords[];
  cameras: Words; // "32", or "0 (4 streams)"
  incoming: Words;
  capacity: Words; // "%1" alone, or the capacity after the reserve
  retention: Words;
  needed: Words | null; // null without a target
  disksNeeded: Words | null; // null without a target
  array: Words[]; // "RAID 6 of 6 × 8TB", "1 hot spare", "5 % reserve", joined by ", "
  cost: string; // "1234.50 EUR" with the box's and the disks' prices, else ""
}

export interface SiteSummary {
  title: Words; // the site's name, or "Untitled site"
  cameras: string;
  incoming: string; // Mbit/s
  usable: string;
  recording: string;
  target: string; // "" without a target retention
  headroom: string; // the percentage, "0" for none
  // incoming and target with the worst the headroom makes of them, as the totals show them.
  incomingWithHeadroom: Words;
  targetWithHeadroom: Words | null;
  cost: string; // of every recorder, "" unless each has its prices
  costPerCamera: string;
  totals: Words; // the totals line as the desktop results show it
  checksPassed: boolean;
  checksSummary: CheckWords | null; // null without checks
  neededCaption: Words; // the "Needed" column's caption, with the target's days
  chart: Chart;
}

export interface Chart {
  title: Words;
  empty: Words; // shown when there is no recorder
  recorders: ChartRecorder[];
}

export interface ChartRecorder {
  name: string;
  short: boolean;
  capacityBytes: number;
  capacityText: string;
  needsBytes: number;
  needsText: string;
  capacityLabel: Words;
  needsLabel: Words; // says short in words when short
  groups: ChartGroup[]; // the recorder's groups in the site's order
}

export interface ChartGroup {
  name: string;
  bytes: number; // for the target retention, or else what it writes in a day
}
