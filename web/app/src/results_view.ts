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
    "Planner.Results.Recorder": () => captions.words(results.name),
    "Planner.Results.Cameras": () => captions.words(results.cameras),
    "Planner.Results.Incoming": () => captions.words(results.incoming),
    "Planner.Results.Capacity": () => captions.words(results.capacity),
    "Planner.Results.Retention": () => captions.words(results.retention),
    "Planner.Results.NeededFor": () => (results.needed === null ? "" : captions.words(results.needed)),
    "Planner.Results.Needed": () => (results.needed === null ? "" : captions.words(results.needed)),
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

// Shows the recorders' results in table, which keeps the rows whose results are the same as
// before: an edit changes one recorder's row, and the page lays out only that one again.
export function showResults(
  table: HTMLTableElement,
  captions: Captions,
  tables: FieldTables,
  summary: SiteSummary,
  rows: RecorderRow[],
): void {
  table.className = "results";
  const headings = resultCaptions(captions, tables, summary);
  if (table.dataset.headings !== headings.join("\n")) {
    table.dataset.headings = headings.join("\n");
    const caption = document.createElement("caption");
    caption.className = "visually-hidden";
    caption.textContent = captions.get("Planner.Results.Accessible");
    const headRow = document.createElement("tr");
    for (const text of headings) {
      const cell = document.createElement("th");
      cell.scope = "col";
      cell.textContent = text;
      headRow.append(cell);
    }
    const head = document.createElement("thead");
    head.append(headRow);
    table.replaceChildren(caption, head, document.createElement("tbody"));
  }
  const body = table.tBodies[0];
  rows.forEach((row, index) => {
    const signature = JSON.stringify(row.results);
    const shown = body.rows[index];
    if (shown?.dataset.signature === signature) {
      return;
    }
    const line = resultRow(captions, tables, row);
    line.dataset.signature = signature;
    if (shown === undefined) {
      body.append(line);
    } else {
      shown.replaceWith(line);
    }
  });
  while (body.rows.length > rows.length) {
    body.rows[body.rows.length - 1].remove();
  }
}

function resultRow(captions: Captions, tables: FieldTables, row: RecorderRow): HTMLTableRowElement {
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
  return line;
}

// The totals line and the summary of the checks.
export function totalsElement(captions: Captions, summary: SiteSummary): HTMLElement {
  const box = document.createElement("div");
  box.className = "totals";
  box.setAttribute("aria-label", captions.get("Planner.Results.TotalsAccessible"));
  const line = document.createElement("p");
  line.textContent = captions.words(summary.totals);
  box.append(line);
  if (summary.cost !== "") {
    const cost = document.createElement("p");
    cost.className = "cost";
    const label = document.createElement("span");
    label.textContent = captions.get("Planner.Report.Cost");
    const figure = document.createElement("span");
    figure.className = "cost-figure";
    figure.textContent = summary.cost;
    cost.append(label, " ", figure);
    box.append(cost);
  }
  if (summary.checksSummary !== null) {
    box.append(checkElement(captions, summary.checksSummary));
  }
  return box;
}
