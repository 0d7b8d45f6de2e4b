import type { CheckWords, FieldTables, RecorderRow, SiteSummary } from "morvane-library";
import type { Captions } from "./captions";

// The results per recorder with their checks, and the site's totals, as the library words them.

// "✗ Short by 2 disks": a symbol and words, never colour alone.
export function checkText(captions: Captions, check: CheckWords): string {
  return `${check.symbol} ${captions.words(check.words)}`;
}

export function checkElement(captions: Captions, check: CheckWords): HTMLElement {
  const line = document.createElement("div");
  line.className = check.passed ? "check-pass" : "check-fail";
  line.textContent = checkText(captions, check);
  return line;
}

type Cell = string | HTMLElement[];

// The cell of one result, by the caption key the field tables give its column.
function resultCell(captions: Captions, row: RecorderRow, key: string): Cell {
  const results = row.results;
  const cells: Record<string, () => Cell> = {
    "Planner.Results.Recorder": () => results.name,
    "Planner.Results.Cameras": () => results.cameras,
    "Planner.Results.Incoming": () => results.incoming,
    "Planner.Results.Capacity": () => captions.words(results.capacity),
    "Planner.Results.Retention": () => captions.words(results.retention),
    "Planner.Results.NeededFor": () => results.needed,
    "Planner.Results.Needed": () => results.needed,
    "Planner.Results.DisksNeeded": () =>
      results.disksNeeded === null ? "" : captions.words(results.disksNeeded),
    "Planner.Results.Checks": () => results.checks.map((check) => checkElement(captions, check)),
  };
  return cells[key]?.() ?? "";
}

export function resultCells(captions: Captions, tables: FieldTables, row: RecorderRow): Cell[] {
  return tables.recorderResults.map((key) => resultCell(captions, row, key));
}

// The results' captions: the library names them, in the same order as resultCells.
export function resultCaptions(captions: Captions, tables: FieldTables, summary: SiteSummary): string[] {
  return tables.recorderResults.map((key) =>
    key === summary.neededCaption.key ? captions.words(summary.neededCaption) : captions.get(key),
  );
}

export function resultsTable(
  captions: Captions,
  tables: FieldTables,
  summary: SiteSummary,
  rows: RecorderRow[],
): HTMLTableElement {
  const table = document.createElement("table");
  table.className = "results";
  const caption = document.createElement("caption");
  caption.className = "visually-hidden";
  caption.textContent = captions.get("Planner.Results.Accessible");
  const headRow = document.createElement("tr");
  for (const text of resultCaptions(captions, tables, summary)) {
    const cell = document.createElement("th");
    cell.scope = "col";
    cell.textContent = text;
    headRow.append(cell);
  }
  const head = document.createElement("thead");
  head.append(headRow);
  const body = document.createElement("tbody");
  for (const row of rows) {
    const line = document.createElement("tr");
    resultCells(captions, tables, row).forEach((content, index) => {
      const cell = document.createElement(index === 0 ? "th" : "td");
      if (index === 0) {
        (cell as HTMLTableCellElement).scope = "row";
      }
      if (typeof content === "string") {
        cell.textContent = content;
      } else {
        cell.append(...content);
      }
      line.append(cell);
    });
    body.append(line);
  }
  table.append(caption, head, body);
  return table;
}

// The totals line and the summary of the checks.
export function totalsElement(captions: Captions, summary: SiteSummary): HTMLElement {
  const box = document.createElement("div");
  box.className = "totals";
  box.setAttribute("aria-label", captions.get("Planner.Results.TotalsAccessible"));
  const line = document.createElement("p");
  line.textContent = captions.words(summary.totals);
  box.append(line);
  if (summary.checksSummary !== null) {
    box.append(checkElement(captions, summary.checksSummary));
  }
  return box;
}
