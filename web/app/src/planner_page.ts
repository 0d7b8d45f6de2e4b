import type { SiteDetails, SiteSummary, Units } from "morvane-library";
import type { Captions } from "./captions";
import { chartContent } from "./chart_content";
import { FieldGrid } from "./field_grid";
import { languageTag, rememberLanguage, type ShippedLanguage } from "./language_choice";
import type { Library } from "./library";
import { buildReport } from "./print_report";
import { showResults, totalsElement } from "./results_view";
import { acceptDroppedFiles, documentName, pickFileToOpen, saveText, type OpenedFile } from "./site_files";
import { EditedSite } from "./site_session";
import { drawStorageChart } from "./storage_chart";
import { GroupSource, RecorderSource, gridColumns } from "./table_sources";
import { askAboutUnsaved } from "./unsaved_dialog";

export interface PageLanguage extends ShippedLanguage {
  captions: Captions;
  // The language file's bytes, which name new groups and recorders in the library.
  file: Uint8Array;
}

// The planner's page: the site's fields, the groups and recorders tables, the results, the chart
// and the commands, over one edited site. Built anew when the language changes.
export class PlannerPage {
  readonly edited: EditedSite;
  private readonly groups: GroupSource;
  private readonly recorders: RecorderSource;
  private readonly groupGrid: FieldGrid;
  private readonly recorderGrid: FieldGrid;
  private readonly editor = document.getElementById("editor")!;
  private readonly toolbar = document.getElementById("toolbar")!;
  private readonly status = document.getElementById("status")!;
  private readonly fileInput = document.getElementById("file-input") as HTMLInputElement;
  private readonly resultsBox = document.createElement("div");
  private readonly resultsTable = document.createElement("table");
  private readonly resultsTableBox = scrollBox(this.resultsTable);
  private readonly noRecorders = document.createElement("p");
  private readonly chartBox = document.createElement("div");
  private readonly siteName = document.createElement("input");
  private readonly retention = document.createElement("input");
  private readonly headroom = document.createElement("input");
  private readonly detailsPanel = document.createElement("details");
  private readonly detailEditors = new Map<keyof SiteDetails, HTMLInputElement | HTMLTextAreaElement>(
    detailFields.map(([key]) => [key, document.createElement(key === "notes" ? "textarea" : "input")]),
  );
  private readonly siteReason = document.createElement("p");
  private readonly buttons = new Map<string, HTMLButtonElement>();
  private language: PageLanguage;
  private captions: Captions;

  constructor(
    private readonly library: Library,
    private readonly languages: readonly PageLanguage[],
    languageName: string,
    private readonly version: string,
  ) {
    this.language = languages.find((language) => language.name === languageName) ?? languages[0];
    this.captions = this.language.captions;
    this.edited = new EditedSite(library.module, () => this.showSite());
    this.edited.site.useLanguage(this.language.file);
    this.groups = new GroupSource(this.edited, this.captions, library.tables.groups);
    this.recorders = new RecorderSource(this.edited, this.captions, library.tables.recorders);
    this.groupGrid = new FieldGrid("groups", this.groups, (row) => this.captions.get("Planner.NewGroup", String(row + 1)));
    this.recorderGrid = new FieldGrid("recorders", this.recorders, (row) =>
      this.captions.get("Planner.NewRecorder", String(row + 1)),
    );
    this.build();
    this.listen();
  }

  // The whole page in the current language; the site and the focus's place stay.
  private build(): void {
    const c = this.captions;
    document.documentElement.lang = languageTag(this.language.locale);
    this.buildToolbar();

    const siteFields = document.createElement("section");
    siteFields.className = "site-fields";
    siteFields.append(
      labelled(c.get("Planner.SiteName"), this.siteName),
      labelled(c.get("Planner.RetentionDays"), this.retention),
      // The headroom beside the target: together they say what the disks must hold.
      labelled(c.get("Planner.Headroom"), this.headroom),
    );
    this.siteName.id = "site-name";
    this.siteName.autocomplete = "off";
    this.retention.id = "retention-days";
    this.retention.inputMode = "numeric";
    this.retention.autocomplete = "off";
    this.retention.placeholder = c.get("Planner.NoTarget");
    this.headroom.id = "headroom";
    this.headroom.inputMode = "numeric";
    this.headroom.autocomplete = "off";
    this.buildDetails();
    this.siteReason.id = "site-refusal";
    this.siteReason.className = "refusal";
    this.siteReason.setAttribute("role", "alert");

    this.groupGrid.setCaption(c.get("Planner.Groups"));
    this.groupGrid.setColumns(
      gridColumns(c, this.library.tables.groups),
      this.library.tables.groupFigures.map((key) => c.get(key)),
      "✓",
    );
    this.recorderGrid.setCaption(c.get("Planner.Recorders"));
    this.recorderGrid.setColumns(gridColumns(c, this.library.tables.recorders), [], "✓");

    this.resultsBox.id = "results";
    this.resultsTableBox.setAttribute("aria-label", c.get("Planner.Results.Accessible"));
    this.chartBox.id = "chart";
    this.chartBox.className = "chart";
    this.chartBox.setAttribute("aria-label", c.get("Planner.Results.ChartAccessible"));
    this.editor.replaceChildren(
      siteFields,
      this.detailsPanel,
      this.siteReason,
      this.tableSection("groups", c.get("Planner.Groups"), this.groupGrid, [
        ["add-group", "Planner.Action.AddGroup", () => this.addGroup()],
        ["duplicate-groups", "Planner.Action.Duplicate", () => this.duplicateGroups()],
        ["delete-groups", "Planner.Action.DeleteRows", () => this.deleteGroups()],
        ["move-up", "Planner.Action.MoveUp", () => this.moveGroups(-1)],
        ["move-down", "Planner.Action.MoveDown", () => this.moveGroups(1)],
        ["copy-groups", "Planner.Action.Copy", () => this.copyGroups()],
        ["paste-groups", "Planner.Action.Paste", () => this.pasteFromClipboard()],
      ]),
      this.tableSection("recorders", c.get("Planner.Recorders"), this.recorderGrid, [
        ["add-recorder", "Planner.Action.AddRecorder", () => this.addRecorder()],
        ["delete-recorder", "Planner.Action.DeleteRecorder", () => this.deleteRecorder()],
      ]),
      section("results-section", c.get("Planner.Results.Accessible"), this.resultsBox),
      section("chart-section", c.get("Planner.Results.ChartAccessible"), this.chartBox),
    );
    this.editor.setAttribute("aria-busy", "false");
    this.showSite();
  }

  // The details the report's heading and the offer take, out of the way until wanted.
  private buildDetails(): void {
    const c = this.captions;
    const title = document.createElement("summary");
    title.textContent = c.get("Planner.SiteDetails.Title");
    const fields = document.createElement("div");
    fields.className = "site-fields";
    for (const [key, caption] of detailFields) {
      const editor = this.detailEditors.get(key)!;
      editor.id = `detail-${key}`;
      editor.autocomplete = "off";
      fields.append(labelled(c.get(caption), editor));
    }
    this.detailEditors.get("disk_sizes")!.placeholder = c.get("Planner.SiteDetails.UsualSizes");
    this.detailsPanel.id = "site-details";
    this.detailsPanel.replaceChildren(title, fields);
  }

  private buildToolbar(): void {
    const c = this.captions;
    const heading = document.createElement("h1");
    heading.id = "page-title";
    this.buttons.clear();
    const commands: Array<[string, string, () => void]> = [
      ["new", "Planner.New", () => void this.newSite()],
      ["open", "Planner.Open", () => void this.openFromPicker()],
      ["save", "Planner.Save", () => void this.save(false)],
      ["save-as", "Planner.SaveAs", () => void this.save(true)],
      ["print", "Planner.Print", () => window.print()],
      ["undo", "Planner.Undo", () => this.undo(false)],
      ["redo", "Planner.Redo", () => this.undo(true)],
    ];
    const buttons = commands.map(([id, key, action]) => this.button(id, c.get(key).replace(/\.\.\.$/, "…"), action));

    const units = document.createElement("select");
    units.id = "units";
    for (const [value, key] of [
      ["decimal", "Planner.DecimalUnits"],
      ["binary", "Planner.BinaryUnits"],
    ]) {
      const option = document.createElement("option");
      option.value = value;
      option.textContent = c.get(key);
      units.append(option);
    }
    units.value = this.edited.site.units();
    units.addEventListener("change", () => this.edited.setUnits(units.value as Units));

    const language = document.createElement("select");
    language.id = "language";
    for (const shipped of this.languages) {
      const option = document.createElement("option");
      option.value = shipped.name;
      option.textContent = shipped.captions.get("Planner.LanguageName");
      option.lang = languageTag(shipped.locale);
      language.append(option);
    }
    language.value = this.language.name;
    language.addEventListener("change", () => this.switchLanguage(language.value));

    this.toolbar.replaceChildren(
      heading,
      ...buttons,
      labelled(c.get("Planner.ViewMenu"), units),
      labelled(c.get("Planner.LanguageMenu"), language),
    );
  }

  private button(id: string, caption: string, action: () => void): HTMLButtonElement {
    const made = document.createElement("button");
    made.type = "button";
    made.id = id;
    made.textContent = caption;
    made.addEventListener("click", action);
    this.buttons.set(id, made);
    return made;
  }

  private tableSection(
    id: string,
    title: string,
    grid: FieldGrid,
    actions: Array<[string, string, () => void]>,
  ): HTMLElement {
    const bar = document.createElement("div");
    bar.className = "actions";
    bar.append(...actions.map(([buttonId, key, action]) => this.button(buttonId, this.captions.get(key), action)));
    return section(`${id}-section`, title, bar, grid.element, grid.reasonElement);
  }

  private listen(): void {
    this.siteName.addEventListener("change", () => {
      const refusal = this.edited.changeOrRefuse((site) => site.setSiteName(this.siteName.value));
      this.showRefusal(this.siteName, refusal?.message);
    });
    this.retention.addEventListener("change", () => {
      const refusal = this.edited.changeOrRefuse((site) => site.setRetentionDays(this.retention.value.trim()));
      this.showRefusal(this.retention, refusal?.message);
    });
    this.headroom.addEventListener("change", () => {
      const refusal = this.edited.changeOrRefuse((site) => site.setHeadroom(this.headroom.value.trim()));
      this.showRefusal(this.headroom, refusal?.message);
    });
    for (const [key, editor] of this.detailEditors) {
      editor.addEventListener("change", () => {
        const refusal = this.edited.changeOrRefuse((site) => site.setDetail(key, editor.value));
        this.showRefusal(editor, refusal?.message);
      });
    }
    this.groupGrid.element.addEventListener("keydown", (event) => this.onGroupKey(event));
    this.groupGrid.element.addEventListener("paste", (event) => {
      const text = event.clipboardData?.getData("text/plain") ?? "";
      // A single value goes into the cell; rows from a spreadsheet become groups.
      if (/[\t\n]/.test(text.trim())) {
        event.preventDefault();
        this.pasteGroups(text);
      }
    });
    document.addEventListener("keydown", (event) => this.onKey(event));
    window.addEventListener("beforeunload", (event) => {
      if (this.edited.unsaved) {
        event.preventDefault();
      }
    });
    window.addEventListener("beforeprint", () => this.buildReport());
    acceptDroppedFiles(document.body, (file) => void this.openFile(file));
  }

  private onKey(event: KeyboardEvent): void {
    if (!(event.ctrlKey || event.metaKey) || event.altKey) {
      return;
    }
    const key = event.key.toLowerCase();
    const actions: Record<string, () => void> = {
      z: () => this.undo(event.shiftKey),
      y: () => this.undo(true),
      s: () => void this.save(event.shiftKey),
      o: () => void this.openFromPicker(),
    };
    const action = actions[key];
    if (action !== undefined) {
      event.preventDefault();
      whileValueTaken(action);
    }
  }

  // The desktop planner's keys for rows, in the groups table.
  private onGroupKey(event: KeyboardEvent): void {
    const control = event.ctrlKey || event.metaKey;
    const actions: Record<string, () => void> = {
      "Alt+ArrowUp": () => this.moveGroups(-1),
      "Alt+ArrowDown": () => this.moveGroups(1),
      "Control+Shift+ArrowUp": () => this.moveGroups(-1),
      "Control+Shift+ArrowDown": () => this.moveGroups(1),
      Insert: () => this.addGroup(),
      "Control+d": () => this.duplicateGroups(),
    };
    const name = [control && "Control", event.altKey && "Alt", event.shiftKey && "Shift", event.key]
      .filter(Boolean)
      .join("+");
    const action = actions[name];
    if (action !== undefined) {
      event.preventDefault();
      whileValueTaken(action);
    }
  }

  // Shows the site as the library has it now.
  private showSite(): void {
    const c = this.captions;
    const site = this.edited.site;
    this.groups.forget();
    this.recorders.forget();
    this.groupGrid.refresh();
    this.recorderGrid.refresh();
    // A refused value stays in its field, with the reason, until it is corrected.
    if (this.siteName.getAttribute("aria-invalid") !== "true") {
      this.siteName.value = site.siteName();
    }
    if (this.retention.getAttribute("aria-invalid") !== "true") {
      this.retention.value = site.retentionDays();
    }
    if (this.headroom.getAttribute("aria-invalid") !== "true") {
      this.headroom.value = site.headroom();
    }
    const details = JSON.parse(site.details()) as SiteDetails;
    for (const [key, editor] of this.detailEditors) {
      if (editor.getAttribute("aria-invalid") !== "true") {
        editor.value = details[key];
      }
    }
    const summary = JSON.parse(site.summary()) as SiteSummary;
    const recorderRows = this.recorders.allRows();
    showResults(this.resultsTable, c, this.library.tables, summary, recorderRows);
    this.noRecorders.textContent = c.get("Planner.Results.NoRecorders");
    const shown = recorderRows.length === 0 ? this.noRecorders : this.resultsTableBox;
    const totals = totalsElement(c, summary);
    // The table stays in place, so that only its changed rows are laid out again.
    if (this.resultsBox.firstChild === shown) {
      this.resultsBox.lastChild!.replaceWith(totals);
    } else {
      this.resultsBox.replaceChildren(shown, totals);
    }
    drawStorageChart(this.chartBox, chartContent(c, summary.chart));
    const title = c.words(summary.title);
    const file = this.edited.fileName ?? c.get("Planner.Untitled");
    const mark = this.edited.unsaved ? " *" : "";
    document.getElementById("page-title")!.textContent = `${file}${mark}`;
    document.title = `${file}${mark} – ${title} – ${c.get("Planner.Title")}`;
    this.buttons.get("undo")!.disabled = !this.edited.canUndo;
    this.buttons.get("redo")!.disabled = !this.edited.canRedo;
    // When the figures were first shown, for the benchmarks.
    if (performance.getEntriesByName("morvane-figures-shown").length === 0) {
      performance.mark("morvane-figures-shown");
    }
    (document.getElementById("units") as HTMLSelectElement).value = site.units();
  }

  private buildReport(): void {
    const summary = JSON.parse(this.edited.site.summary()) as SiteSummary;
    const recorderFields = this.library.tables.recorders.map((field) => field.name);
    buildReport(document.getElementById("report")!, {
      captions: this.captions,
      tables: this.library.tables,
      summary,
      details: JSON.parse(this.edited.site.details()) as SiteDetails,
      groups: this.groups.allRows(),
      recorders: this.recorders.allRows(),
      recorderFieldsShown: (row, name) => row.fields[recorderFields.indexOf(name)] ?? "",
      retentionDays: this.edited.site.retentionDays(),
      units: this.edited.site.units(),
      version: this.version,
      languageTag: languageTag(this.language.locale),
    });
  }

  private showRefusal(editor: HTMLElement, message: string | undefined): void {
    const reason = this.siteReason;
    reason.textContent = message ?? "";
    if (message === undefined) {
      editor.removeAttribute("aria-invalid");
      editor.removeAttribute("aria-describedby");
    } else {
      editor.setAttribute("aria-invalid", "true");
      editor.setAttribute("aria-describedby", reason.id);
    }
  }

  // Values typed and refused belong to rows and fields that an undo, a new site or another file
  // replaces: they go, and the site's own values show.
  private forgetRefusals(): void {
    this.groupGrid.forgetRefusals();
    this.recorderGrid.forgetRefusals();
    this.showRefusal(this.siteName, undefined);
    this.showRefusal(this.retention, undefined);
    this.showRefusal(this.headroom, undefined);
    for (const editor of this.detailEditors.values()) {
      this.showRefusal(editor, undefined);
    }
  }

  private undo(redo: boolean): void {
    this.forgetRefusals();
    if (redo) {
      this.edited.redo();
    } else {
      this.edited.undo();
    }
  }

  private say(text: string, error = false): void {
    this.status.textContent = text;
    this.status.classList.toggle("error", error);
  }

  // --- Files

  // Whether the unsaved changes may go: saved first, or given up, as the user answers.
  private async mayDiscard(): Promise<boolean> {
    if (!this.edited.unsaved) {
      return true;
    }
    const answer = await askAboutUnsaved(this.captions);
    return answer === "discard" || (answer === "save" && (await this.save(false)));
  }

  private async newSite(): Promise<void> {
    if (await this.mayDiscard()) {
      this.forgetRefusals();
      this.edited.clear();
      this.say("");
    }
  }

  private async openFromPicker(): Promise<void> {
    if (!(await this.mayDiscard())) {
      return;
    }
    const file = await pickFileToOpen(this.fileInput);
    if (file !== undefined) {
      this.openChecked(file);
    }
  }

  private async openFile(file: OpenedFile): Promise<void> {
    if (await this.mayDiscard()) {
      this.openChecked(file);
    }
  }

  private openChecked(file: OpenedFile): void {
    const refusal = this.edited.open(file.text, file.name, file.handle);
    if (refusal !== undefined) {
      this.say(this.captions.get("Planner.OpenRefused", refusal), true);
      return;
    }
    this.forgetRefusals();
    this.say(this.captions.get("Planner.Opened", file.name));
  }

  // Saves to the file the site came from, or with asNew (Save As) to one the user picks.
  private async save(asNew: boolean): Promise<boolean> {
    (document.activeElement as HTMLElement | null)?.blur?.();
    const name = this.edited.fileName ?? documentName(this.edited.lastOpenedName);
    const handle = asNew ? undefined : this.edited.fileHandle;
    try {
      const saved = await saveText(this.edited.site.documentText(), name, handle);
      if (saved.saved) {
        this.edited.markSaved(saved.name, saved.handle);
        this.say(this.captions.get("Planner.Saved", saved.name));
      }
      return saved.saved;
    } catch (error) {
      this.say(`${this.captions.get("Planner.SaveRefusedTitle")}: ${String(error)}`, true);
      return false;
    }
  }

  // --- Rows

  private addGroup(): void {
    const row = insertionRow(this.groupGrid, this.edited.site.groupCount());
    this.edited.change((site) => site.addGroups(row, 1));
    // A new row is named first.
    this.groupGrid.choose([row], this.library.tables.groups[0]?.name);
  }

  private duplicateGroups(): void {
    const rows = this.groupGrid.chosenRows();
    if (rows.length === 0) {
      return;
    }
    this.edited.change((site) => site.duplicateGroups(rows));
    const after = rows[rows.length - 1] + 1;
    this.groupGrid.choose(rows.map((_, index) => after + index));
  }

  private deleteGroups(): void {
    const rows = this.groupGrid.chosenRows();
    if (rows.length === 0) {
      return;
    }
    this.groupGrid.forgetRefusals();
    this.edited.change((site) => site.removeGroups(rows));
    const count = this.edited.site.groupCount();
    this.groupGrid.choose(count === 0 ? [] : [Math.min(rows[0], count - 1)]);
  }

  private moveGroups(by: -1 | 1): void {
    const rows = this.groupGrid.chosenRows();
    if (rows.length === 0) {
      return;
    }
    this.groupGrid.forgetRefusals();
    let moved = false;
    this.edited.change((site) => (moved = site.moveGroups(rows, by)));
    if (moved) {
      this.groupGrid.choose(rows.map((row) => row + by));
    }
  }

  private copyGroups(): void {
    const rows = this.groupGrid.chosenRows();
    if (rows.length > 0) {
      void navigator.clipboard?.writeText(this.edited.site.copyGroups(rows));
    }
  }

  private async pasteFromClipboard(): Promise<void> {
    try {
      this.pasteGroups(await navigator.clipboard.readText());
    } catch (error) {
      this.say(`${this.captions.get("Planner.PasteTitle")}: ${String(error)}`, true);
    }
  }

  private pasteGroups(text: string): void {
    const row = insertionRow(this.groupGrid, this.edited.site.groupCount());
    const before = this.edited.site.groupCount();
    const refusal = this.edited.changeOrRefuse((site) => site.pasteGroups(row, text));
    if (refusal !== undefined) {
      this.say(`${this.captions.get("Planner.PasteTitle")}: ${refusal.message}`, true);
      return;
    }
    const pasted = this.edited.site.groupCount() - before;
    this.groupGrid.choose(Array.from({ length: pasted }, (_, index) => row + index));
    this.say("");
  }

  private addRecorder(): void {
    const row = insertionRow(this.recorderGrid, this.edited.site.recorderCount());
    this.edited.change((site) => site.addRecorder(row));
    this.recorderGrid.choose([row], this.library.tables.recorders[0]?.name);
  }

  private deleteRecorder(): void {
    const [row] = this.recorderGrid.chosenRows();
    if (row === undefined) {
      return;
    }
    this.recorderGrid.forgetRefusals();
    this.edited.change((site) => site.removeRecorder(row));
    const count = this.edited.site.recorderCount();
    this.recorderGrid.choose(count === 0 ? [] : [Math.min(row, count - 1)]);
  }

  // --- Language

  // Speaks the language from now on, and on the next visit.
  private switchLanguage(name: string): void {
    this.language = this.languages.find((language) => language.name === name) ?? this.language;
    rememberLanguage(this.language.name);
    this.edited.site.useLanguage(this.language.file);
    this.captions = this.language.captions;
    this.groups.setCaptions(this.captions);
    this.recorders.setCaptions(this.captions);
    this.build();
    document.getElementById("language")?.focus();
  }
}

// Runs a command as a key gives it: a value being typed is taken first, as leaving its field
// would, and the focus comes back where it was when that field is still on the page.
function whileValueTaken(command: () => void): void {
  const active = document.activeElement as HTMLElement | null;
  active?.blur();
  command();
  if (active?.isConnected && document.activeElement === document.body) {
    active.focus();
  }
}

// New rows go after the row being edited, or at the end when none is.
function insertionRow(grid: FieldGrid, count: number): number {
  return grid.currentRow >= 0 ? grid.currentRow + 1 : count;
}

// The site's details in the desktop's order, by the site document's keys.
const detailFields: Array<[keyof SiteDetails, string]> = [
  ["customer", "Planner.SiteDetails.Customer"],
  ["prepared_by", "Planner.SiteDetails.PreparedBy"],
  ["notes", "Planner.SiteDetails.Notes"],
  ["currency", "Planner.SiteDetails.Currency"],
  ["disk_sizes", "Planner.SiteDetails.DiskSizes"],
  ["failover_days", "Planner.SiteDetails.FailoverDays"],
];

function labelled(caption: string, control: HTMLElement): HTMLLabelElement {
  const label = document.createElement("label");
  const text = document.createElement("span");
  text.textContent = caption.replace(/:$/, "");
  label.append(text, control);
  return label;
}

function section(id: string, title: string, ...content: HTMLElement[]): HTMLElement {
  const made = document.createElement("section");
  made.id = id;
  const heading = document.createElement("h2");
  heading.id = `${id}-heading`;
  heading.textContent = title;
  made.setAttribute("aria-labelledby", heading.id);
  made.append(heading, ...content);
  return made;
}

// A wide table scrolls inside its own box, so the page never scrolls sideways; the box takes
// the focus, so that the keyboard scrolls it too.
function scrollBox(content: HTMLElement): HTMLElement {
  const box = document.createElement("div");
  box.className = "table-box";
  box.tabIndex = 0;
  box.setAttribute("role", "region");
  box.append(content);
  return box;
}
