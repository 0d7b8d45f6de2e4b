import type {
  FieldDescription,
  FieldDomain,
  FieldKind as LibraryFieldKind,
  GroupRow,
  RecorderRow,
  SiteSession,
} from "morvane-library";
import type { Captions } from "./captions";
import type { EditedSite } from "./site_session";
import type { FieldKind, GridChoice, GridColumn, GridSource } from "./field_grid";

const editorOfKind: Record<LibraryFieldKind, FieldKind> = {
  text: "text",
  choice: "choice",
  whole_number: "number",
  percent: "number",
  decimal: "number",
};

// The grid's columns straight from the library's field table, so a field added there shows up.
export function gridColumns(captions: Captions, fields: FieldDescription[]): GridColumn[] {
  return fields.map((field) => ({
    key: field.name,
    caption: captions.get(field.captionKey),
    kind: editorOfKind[field.kind],
  }));
}

function choicesOf(captions: Captions, domain: FieldDomain): GridChoice[] {
  return domain.kind === "choice"
    ? domain.choices.map((choice) => ({ value: choice.value, caption: captions.choice(choice) }))
    : [];
}

// The rows of one table as the library gives them, read in blocks and kept until the site changes.
abstract class RowSource<Row extends { fields: string[] }> implements GridSource {
  protected rowCache = new Map<number, Row>();
  private readonly domainCache = new Map<string, GridChoice[]>();
  private readonly position: Map<string, number>;

  constructor(
    protected readonly edited: EditedSite,
    protected captions: Captions,
    private readonly fields: FieldDescription[],
  ) {
    this.position = new Map(fields.map((field, index) => [field.name, index]));
  }

  abstract rowCount(): number;
  protected abstract loadRows(first: number): void;
  protected abstract rowDomain(site: SiteSession, row: number, key: string): string;
  abstract figures(row: number): readonly string[];
  protected abstract setFieldText(site: SiteSession, row: number, key: string, text: string): string;

  setCaptions(captions: Captions): void {
    this.captions = captions;
    this.domainCache.clear();
  }

  // The site changed: every row is read again when next shown.
  forget(): void {
    this.rowCache.clear();
    this.domainCache.clear();
  }

  row(index: number): Row {
    let row = this.rowCache.get(index);
    if (row === undefined) {
      this.loadRows(index);
      row = this.rowCache.get(index)!;
    }
    return row;
  }

  fieldText(row: number, key: string): string {
    return this.row(row).fields[this.position.get(key)!] ?? "";
  }

  fieldCounts(row: number, key: string): boolean {
    const counts = (this.row(row) as { counts?: boolean[] }).counts;
    return counts?.[this.position.get(key)!] ?? true;
  }

  choices(row: number, key: string): readonly GridChoice[] {
    const field = this.fields[this.position.get(key)!];
    if (!field.dependsOnRow) {
      return this.cachedDomain(key, () => field.domain);
    }
    return this.cachedDomain(`${row}:${key}`, () =>
      JSON.parse(this.rowDomain(this.edited.site, row, key)) as FieldDomain,
    );
  }

  setField(row: number, key: string, text: string): string | undefined {
    return this.edited.changeOrRefuse((site) => this.setFieldText(site, row, key, text))?.message;
  }

  private cachedDomain(cacheKey: string, domain: () => FieldDomain): GridChoice[] {
    let choices = this.domainCache.get(cacheKey);
    if (choices === undefined) {
      choices = choicesOf(this.captions, domain());
      this.domainCache.set(cacheKey, choices);
    }
    return choices;
  }
}

const groupBlock = 64;

export class GroupSource extends RowSource<GroupRow> {
  rowCount(): number {
    return this.edited.site.groupCount();
  }

  protected loadRows(index: number): void {
    const first = index - (index % groupBlock);
    const rows = JSON.parse(this.edited.site.groupRows(first, groupBlock)) as GroupRow[];
    rows.forEach((row, offset) => this.rowCache.set(first + offset, row));
  }

  // Every group, for the printed report.
  allRows(): GroupRow[] {
    return JSON.parse(this.edited.site.groupRows(0, this.rowCount())) as GroupRow[];
  }

  figures(row: number): readonly string[] {
    return this.row(row).figures;
  }

  protected rowDomain(site: SiteSession, row: number, key: string): string {
    return site.groupFieldDomain(row, key);
  }

  protected setFieldText(site: SiteSession, row: number, key: string, text: string): string {
    return site.setGroupField(row, key, text);
  }
}

export class RecorderSource extends RowSource<RecorderRow> {
  rowCount(): number {
    return this.edited.site.recorderCount();
  }

  protected loadRows(): void {
    const rows = JSON.parse(this.edited.site.recorderRows()) as RecorderRow[];
    rows.forEach((row, index) => this.rowCache.set(index, row));
  }

  allRows(): RecorderRow[] {
    return Array.from({ length: this.rowCount() }, (_, index) => this.row(index));
  }

  // The recorders table shows the fields alone; the results have their own table.
  figures(): readonly string[] {
    return [];
  }

  protected rowDomain(site: SiteSession, row: number, key: string): string {
    return site.recorderFieldDomain(row, key);
  }

  protected setFieldText(site: SiteSession, row: number, key: string, text: string): string {
    return site.setRecorderField(row, key, text);
  }
}
