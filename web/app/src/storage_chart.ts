// Where the storage goes, as plain SVG: each recorder's capacity beside what its groups need, the
// groups stacked, and a short recorder marked in words as well as by its bar. Lengths are drawn
// from the library's byte counts; every number written on the chart is the library's text.

export interface ChartSegment {
  name: string;
  bytes: number;
}

export interface ChartRecorder {
  capacityLabel: string; // "nvr-north capacity"
  needsLabel: string; // "nvr-north needs", or "... ✗ short"
  capacityBytes: number;
  capacityText: string;
  needsText: string;
  segments: ChartSegment[];
  short: boolean;
}

export interface ChartContent {
  title: string;
  empty: string; // shown when there is no recorder
  recorders: ChartRecorder[];
}

const svgNamespace = "http://www.w3.org/2000/svg";
const barHeight = 22;
const barGap = 6;
const recorderGap = 16;
const labelWidth = 210;
const valueWidth = 110;
const chartWidth = 760;
const palette = ["#2e7fb8", "#e08b2c", "#5aa55a", "#b84f8f", "#7f6bb8", "#a0782e", "#3fa7a3", "#c0504d"];

export function drawStorageChart(box: HTMLElement, content: ChartContent): void {
  const heading = document.createElement("h3");
  heading.textContent = content.title;
  if (content.recorders.length === 0) {
    const note = document.createElement("p");
    note.textContent = content.empty;
    box.replaceChildren(heading, note);
    return;
  }
  const groupNames = distinctNames(content.recorders);
  const colourOf = new Map(groupNames.map((name, index) => [name, palette[index % palette.length]]));
  const largest = Math.max(
    1,
    ...content.recorders.flatMap((recorder) => [recorder.capacityBytes, sumOf(recorder.segments)]),
  );
  const barSpace = chartWidth - labelWidth - valueWidth;
  const lengthOf = (bytes: number) => (bytes / largest) * barSpace;

  const svg = element("svg", { role: "img", "aria-label": content.title });
  let y = 0;
  for (const recorder of content.recorders) {
    addLabel(svg, recorder.capacityLabel, y, false);
    svg.append(rect(labelWidth, y, lengthOf(recorder.capacityBytes), "#8a9ba8", recorder.capacityText));
    addValue(svg, recorder.capacityText, labelWidth + lengthOf(recorder.capacityBytes), y);
    y += barHeight + barGap;
    addLabel(svg, recorder.needsLabel, y, recorder.short);
    let x = labelWidth;
    for (const segment of recorder.segments) {
      const length = lengthOf(segment.bytes);
      svg.append(rect(x, y, length, colourOf.get(segment.name)!, segment.name));
      x += length;
    }
    addValue(svg, recorder.needsText, x, y);
    y += barHeight + recorderGap;
  }
  svg.setAttribute("viewBox", `0 0 ${chartWidth} ${y}`);
  svg.setAttribute("width", String(chartWidth));
  svg.setAttribute("height", String(y));

  const legend = document.createElement("ul");
  legend.className = "chart-legend";
  for (const name of groupNames) {
    const item = document.createElement("li");
    const swatch = document.createElement("span");
    swatch.className = "swatch";
    swatch.style.background = colourOf.get(name)!;
    item.append(swatch, document.createTextNode(name));
    legend.append(item);
  }
  // On a narrow screen the chart scrolls in its own box rather than shrink past reading.
  const scroller = document.createElement("div");
  scroller.className = "chart-scroll";
  scroller.tabIndex = 0;
  scroller.setAttribute("role", "region");
  scroller.setAttribute("aria-label", content.title);
  scroller.append(svg);
  box.replaceChildren(heading, scroller, legend);
}

function distinctNames(recorders: ChartRecorder[]): string[] {
  return [...new Set(recorders.flatMap((recorder) => recorder.segments.map((segment) => segment.name)))];
}

function sumOf(segments: ChartSegment[]): number {
  return segments.reduce((total, segment) => total + segment.bytes, 0);
}

function element(name: string, attributes: Record<string, string>): SVGElement {
  const made = document.createElementNS(svgNamespace, name);
  for (const [key, value] of Object.entries(attributes)) {
    made.setAttribute(key, value);
  }
  return made;
}

function rect(x: number, y: number, width: number, fill: string, title: string): SVGElement {
  const bar = element("rect", {
    x: String(x),
    y: String(y),
    width: String(Math.max(width, 0)),
    height: String(barHeight),
    fill,
  });
  const tip = element("title", {});
  tip.textContent = title;
  bar.append(tip);
  return bar;
}

function addLabel(svg: SVGElement, text: string, y: number, warning: boolean): void {
  const label = element("text", {
    x: String(labelWidth - 8),
    y: String(y + barHeight / 2),
    "text-anchor": "end",
    "dominant-baseline": "middle",
    class: warning ? "chart-label short" : "chart-label",
  });
  label.textContent = text;
  svg.append(label);
}

function addValue(svg: SVGElement, text: string, x: number, y: number): void {
  const value = element("text", {
    x: String(x + 6),
    y: String(y + barHeight / 2),
    "dominant-baseline": "middle",
    class: "chart-value",
  });
  value.textContent = text;
  svg.append(value);
}
