import type { Chart, ChartGroup } from "morvane-library";
import type { Captions } from "./captions";
import type { ChartContent, ChartSegment } from "./storage_chart";

// The groups that get a segment and a colour of their own, as the desktop planner's chart has:
// the largest; the others of a recorder share one segment, so a site of 10,000 groups stays a
// chart a person can read, and quick to draw.
const mostSegments = 8;

// The library's chart in the page's language, ready to draw. Segment lengths come from the
// library's byte counts; the only words drawn are the library's.
export function chartContent(captions: Captions, chart: Chart): ChartContent {
  const own = largestGroups(chart);
  const others = chart.recorders.reduce(
    (count, recorder) => count + recorder.groups.filter((group) => !own.has(group)).length,
    0,
  );
  const othersName = captions.get("Planner.Chart.OtherGroups", String(others));
  return {
    title: captions.words(chart.title),
    empty: captions.words(chart.empty),
    recorders: chart.recorders.map((recorder) => ({
      capacityLabel: captions.words(recorder.capacityLabel),
      needsLabel: captions.words(recorder.needsLabel),
      capacityBytes: recorder.capacityBytes,
      capacityText: recorder.capacityText,
      needsText: recorder.needsText,
      segments: segments(recorder.groups, own, othersName),
      short: recorder.short,
    })),
  };
}

function largestGroups(chart: Chart): Set<ChartGroup> {
  const all = chart.recorders.flatMap((recorder) => recorder.groups);
  if (all.length <= mostSegments) {
    return new Set(all);
  }
  return new Set([...all].sort((a, b) => b.bytes - a.bytes).slice(0, mostSegments - 1));
}

function segments(groups: ChartGroup[], own: Set<ChartGroup>, othersName: string): ChartSegment[] {
  const shown: ChartSegment[] = [];
  let otherBytes = 0;
  for (const group of groups) {
    if (own.has(group)) {
      shown.push({ name: group.name, bytes: group.bytes });
    } else {
      otherBytes += group.bytes;
    }
  }
  if (otherBytes > 0) {
    shown.push({ name: othersName, bytes: otherBytes });
  }
  return shown;
}
