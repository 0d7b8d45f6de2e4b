// A table of rows whose cells are editors, one column per field of the library's field table,
// then the figures the library reports for the row. Only the rows in view are in the page, so a
// site of 10,000 groups costs no more to show than one of 30.

export type FieldKind = "text" | "choice" | "number";

export interface GridColumn {
  key: string;
  caption: string;
  kind: FieldKind;
}

export interface GridChoice {
  value: string;
  caption: string;
}

export interface GridSource {
  rowCount(): number;
  // The field's text as the site document saves it.
  fieldText(row: number, key: string): string;
  // The entries a choice offers in this row (the resolutions of the row's standard).
  choices(row: number, key: string): readonly GridChoice[];
  // Whether the field plays a part in the row's figures (a measured bit rate leaves the
  // table's selection unused).
  fieldCounts(row: number, key: string): boolean;
  // The figures after the fields, as the library gives them.
  figures(row: number): readonly string[];
  // Sets a field; gives the library's reason when it refuses the text.
  setField(row: number, key: string, text: string): string | undefined;
}

interface Refusal {
  text: string;
  reason: string;
}

const rowHeight = 40;
const rowsBeyondView = 4;

export class FieldGrid {
  readonly element: HTMLElement;
  private readonly table: HTMLTableElement;
  private readonly body: HTMLTableSectionElement;
  private readonly before: HTMLTableRowElement;
  private readonly after: HTMLTableRowElement;
  private readonly reason: HTMLElement;
  private readonly rows = new Map<number, HTMLTableRowElement>();
  private readonly refusals = new Map<string, Refusal>();
  private readonly selected = new Set<number>();
  private columns: GridColumn[] = [];
  private figureCaptions: string[] = [];
  private current = -1;
  // The column last edited, where the focus goes in rows chosen anew.
  private currentKey: string | undefined;
  // The box's height and scroll position, kept as they change so that showing the rows never
  // makes the browser lay the page out in the middle of an edit.
  private viewHeight = 0;
  private scrollTop = 0;

  constructor(
    name: string,
    private readonly source: GridSource,
    private readonly rowLabel: (row: number) => string,
    private readonly onCurrentChange: () => void = () => {},
  ) {
    this.element = document.createElement("div");
    this.element.className = "grid-box";
    this.table = document.createElement("table");
    this.table.className = "grid";
    this.table.id = `${name}-table`;
    this.body = document.createElement("tbody");
    this.before = spacerRow();
    this.after = spacerRow();
    this.body.append(this.before, this.after);
    this.table.append(document.createElement("thead"), this.body);
    this.element.append(this.table);
    this.reason = document.createElement("p");
    this.reason.className = "refusal";
    this.reason.id = `${name}-refusal`;
    this.reason.setAttribute("role", "alert");
    this.element.addEventListener("scroll", () => {
      this.scrollTop = this.element.scrollTop;
      this.renderRows();
    });
    new ResizeObserver(([entry]) => {
      if (entry.contentRect.height !== this.viewHeight) {
        this.viewHeight = entry.contentRect.height;
        this.renderRows();
      }
    }).observe(this.element);
  }

  // The element to place after the table's box: the reason a value was refused.
  get reasonElement(): HTMLElement {
    return this.reason;
  }

  setCaption(caption: string): void {
    this.table.setAttribute("aria-label", caption);
  }

  setColumns(columns: GridColumn[], figureCaptions: string[], selectCaption: string): void {
    this.columns = columns;
    this.figureCaptions = figureCaptions;
    const head = document.createElement("tr");
    head.append(headerCell(selectCaption, "select"));
    for (const column of columns) {
      head.append(headerCell(column.caption, column.kind));
    }
    for (const caption of figureCaptions) {
      head.append(headerCell(caption, "figure"));
    }
    this.table.tHead!.replaceChildren(head);
    this.rebuild();
  }

  // Shows the source anew: the rows in view take the library's texts, keeping their editors, so
  // the focus and a half-typed value elsewhere stay where they are.
  refresh(): void {
    const count = this.source.rowCount();
    for (const row of [...this.selected]) {
      if (row >= count) {
        this.selected.delete(row);
      }
    }
    if (this.current >= count) {
      this.current = count - 1;
    }
    for (const [index, row] of this.rows) {
      if (index < count) {
        this.updateRow(index, row);
      }
    }
    this.renderRows();
  }

  // Builds every row anew, for new columns.
  private rebuild(): void {
    for (const row of this.rows.values()) {
      row.remove();
    }
    this.rows.clear();
    this.refresh();
  }

  // Forgets typed values that were refused: the rows they were typed in are gone or moved.
  forgetRefusals(): void {
    this.refusals.clear();
    this.showReason();
  }

  // The rows chosen with their boxes, or the row being edited when none is.
  chosenRows(): number[] {
    if (this.selected.size > 0) {
      return [...this.selected].sort((a, b) => a - b);
    }
    return this.current >= 0 ? [this.current] : [];
  }

  get currentRow(): number {
    return this.current;
  }

  // Chooses these rows, shows the first and puts the focus in it.
  choose(rows: number[], focusKey?: string): void {
    this.selected.clear();
    for (const row of rows) {
      this.selected.add(row);
    }
    if (rows.length > 0) {
      this.current = rows[0];
      this.scrollToRow(rows[0]);
    }
    this.refresh();
    if (rows.length > 0) {
      const key = focusKey ?? this.currentKey ?? this.columns[0]?.key;
      const editor = this.rows.get(rows[0])?.querySelector<HTMLElement>(`[data-key="${key}"]`);
      editor?.focus();
      // As Tab does, so that typing replaces the new row's value.
      if (editor instanceof HTMLInputElement) {
        editor.select();
      }
    }
  }

  private scrollToRow(row: number): void {
    const top = row * rowHeight;
    if (top < this.scrollTop || top + 2 * rowHeight > this.scrollTop + this.viewHeight) {
      this.element.scrollTop = Math.max(0, top - rowHeight);
      this.scrollTop = this.element.scrollTop;
    }
  }

  private renderRows(): void {
    const count = this.source.rowCount();
    // Before the box is laid out, as many rows as a screen holds.
    const viewHeight = this.viewHeight > 0 ? this.viewHeight : 30 * rowHeight;
    const first = Math.max(0, Math.floor(this.scrollTop / rowHeight) - rowsBeyondView);
    const last = Math.min(count, Math.ceil((this.scrollTop + viewHeight) / rowHeight) + rowsBeyondView);
    for (const [index, row] of this.rows) {
      if (index < first || index >= last) {
        row.remove();
        this.rows.delete(index);
      }
    }
    let previous: HTMLTableRowElement = this.before;
    for (let index = first; index < last; ++index) {
      let row = this.rows.get(index);
      if (row === undefined) {
        row = this.buildRow(index);
        this.rows.set(index, row);
      }
      if (previous.nextSibling !== row) {
        previous.after(row);
      }
      previous = row;
    }
    setSpacerHeight(this.before, first * rowHeight, this.columnCount());
    setSpacerHeight(this.after, (count - last) * rowHeight, this.columnCount());
  }

  private columnCount(): number {
    return 1 + this.columns.length + this.figureCaptions.length;
  }

  private buildRow(index: number): HTMLTableRowElement {
    const row = document.createElement("tr");
    const label = this.rowLabel(index);
    const choose = document.createElement("input");
    choose.type = "checkbox";
    choose.setAttribute("aria-label", label);
    choose.addEventListener("change", () => {
      if (choose.checked) {
        this.selected.add(index);
      } else {
        this.selected.delete(index);
      }
      row.classList.toggle("chosen", choose.checked);
    });
    const chooseCell = document.createElement("td");
    chooseCell.className = "select";
    chooseCell.append(choose);
    row.append(chooseCell);
    for (const column of this.columns) {
      const cell = document.createElement("td");
      cell.className = column.kind;
      cell.append(this.buildEditor(index, column, label));
      row.append(cell);
    }
    for (let figure = 0; figure < this.figureCaptions.length; ++figure) {
      const cell = document.createElement("td");
      cell.className = "figure";
      row.append(cell);
    }
    row.addEventListener("focusin", (event) => {
      this.currentKey = (event.target as HTMLElement).dataset.key ?? this.currentKey;
      if (this.current !== index) {
        this.current = index;
        this.onCurrentChange();
      }
    });
    this.updateRow(index, row);
    return row;
  }

  private updateRow(index: number, row: HTMLTableRowElement): void {
    const chosen = this.selected.has(index);
    row.classList.toggle("chosen", chosen);
    (row.cells[0].firstChild as HTMLInputElement).checked = chosen;
    this.columns.forEach((column, position) => {
      const editor = row.cells[position + 1].firstChild as HTMLInputElement | HTMLSelectElement;
      const refusal = this.refusals.get(refusalKey(index, column.key));
      const shown = refusal?.text ?? this.source.fieldText(index, column.key);
      if (editor instanceof HTMLSelectElement) {
        this.fillChoices(editor, index, column.key, shown);
      }
      if (editor.value !== shown) {
        editor.value = shown;
      }
      this.markRefused(editor, refusal !== undefined);
      row.cells[position + 1].classList.toggle("unused", !this.source.fieldCounts(index, column.key));
    });
    const figures = this.source.figures(index);
    for (let figure = 0; figure < this.figureCaptions.length; ++figure) {
      const cell = row.cells[1 + this.columns.length + figure];
      const text = figures[figure] ?? "";
      if (cell.textContent !== text) {
        cell.textContent = text;
      }
    }
  }

  // A choice offers the row's entries, and a value the library gave that is not among them.
  private fillChoices(select: HTMLSelectElement, index: number, key: string, shown: string): void {
    const entries = [...this.source.choices(index, key)];
    if (!entries.some((entry) => entry.value === shown)) {
      entries.unshift({ value: shown, caption: shown });
    }
    const signature = entries.map((entry) => `${entry.value}\t${entry.caption}`).join("\n");
    if (select.dataset.entries === signature) {
      return;
    }
    select.dataset.entries = signature;
    select.replaceChildren(
      ...entries.map((entry) => {
        const option = document.createElement("option");
        option.value = entry.value;
        option.textContent = entry.caption;
        return option;
      }),
    );
  }

  private buildEditor(index: number, column: GridColumn, rowLabel: string): HTMLElement {
    let editor: HTMLInputElement | HTMLSelectElement;
    // A text field whose row offers a list (the site's recorders) is chosen from that list.
    if (column.kind === "choice" || this.source.choices(index, column.key).length > 0) {
      editor = document.createElement("select");
    } else {
      const input = document.createElement("input");
      input.type = "text";
      input.spellcheck = false;
      input.autocomplete = "off";
      if (column.kind === "number") {
        input.inputMode = "decimal";
      }
      editor = input;
    }
    editor.dataset.key = column.key;
    editor.setAttribute("aria-label", `${column.caption}, ${rowLabel}`);
    editor.addEventListener("change", () => this.commit(index, column.key, editor));
    editor.addEventListener("keydown", (event: Event) => {
      if ((event as KeyboardEvent).key === "Escape" && editor instanceof HTMLInputElement) {
        // Back to the value the site holds.
        this.refusals.delete(refusalKey(index, column.key));
        editor.value = this.source.fieldText(index, column.key);
        this.markRefused(editor, false);
        this.showReason();
      }
    });
    return editor;
  }

  private commit(index: number, key: string, editor: HTMLInputElement | HTMLSelectElement): void {
    const text = editor.value;
    const reason = this.source.setField(index, key, text);
    if (reason === undefined) {
      this.refusals.delete(refusalKey(index, key));
      this.markRefused(editor, false);
      this.showReason();
      return;
    }
    this.refusals.set(refusalKey(index, key), { text, reason });
    this.markRefused(editor, true);
    this.showReason(reason);
  }

  private markRefused(editor: HTMLElement, refused: boolean): void {
    if (refused) {
      editor.setAttribute("aria-invalid", "true");
      editor.setAttribute("aria-describedby", this.reason.id);
    } else {
      editor.removeAttribute("aria-invalid");
      editor.removeAttribute("aria-describedby");
    }
  }

  // The latest refusal that still stands, or nothing.
  private showReason(reason?: string): void {
    const standing = reason ?? [...this.refusals.values()].at(-1)?.reason ?? "";
    this.reason.textContent = standing;
  }
}

function refusalKey(row: number, key: string): string {
  return `${row}:${key}`;
}

function headerCell(caption: string, kind: string): HTMLTableCellElement {
  const cell = document.createElement("th");
  cell.scope = "col";
  cell.className = kind;
  cell.textContent = caption;
  return cell;
}

function spacerRow(): HTMLTableRowElement {
  const row = document.createElement("tr");
  row.className = "spacer";
  row.setAttribute("aria-hidden", "true");
  row.append(document.createElement("td"));
  return row;
}

function setSpacerHeight(row: HTMLTableRowElement, height: number, columns: number): void {
  row.hidden = height === 0;
  const cell = row.cells[0];
  cell.colSpan = columns;
  cell.style.height = `${height}px`;
}
