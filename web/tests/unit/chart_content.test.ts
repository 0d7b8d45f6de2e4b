import type { Chart, ChartRecorder } from "morvane-library";
import { describe, expect, it } from "vitest";
import { Captions } from "../../app/src/captions";
import { chartContent } from "../../app/src/chart_content";

const captions = new Captions(new Map([["Planner.Chart.OtherGroups", "%1 other groups"]]));
const words = (text: string) => ({ key: "", args: [text] });

function recorder(name: string, groups: Array<[string, number]>): ChartRecorder {
  return {
    name,
    short: false,
    capacityBytes: 100,
    capacityText: "100 B",
    needsBytes: 0,
    needsText: "",
    capacityLabel: words(`${name} capacity`),
    needsLabel: words(`${name} needs`),
    groups: groups.map(([groupName, bytes]) => ({ name: groupName, bytes })),
  };
}

function chart(recorders: ChartRecorder[]): Chart {
  return { title: words("title"), empty: words("none"), recorders };
}

describe("chartContent", () => {
  it("gives each group its own segment while there are few", () => {
    const content = chartContent(captions, chart([recorder("a", [["Gates", 5], ["Yard", 7]])]));
    expect(content.recorders[0].segments).toEqual([
      { name: "Gates", bytes: 5 },
      { name: "Yard", bytes: 7 },
    ]);
  });

  it("keeps the seven largest groups of the site and joins the rest of each recorder into one segment", () => {
    const groups = Array.from({ length: 10 }, (_, index): [string, number] => [`g${index}`, index + 1]);
    const content = chartContent(captions, chart([recorder("a", groups.slice(0, 5)), recorder("b", groups.slice(5))]));
    expect(content.recorders[0].segments).toEqual([
      { name: "g3", bytes: 4 },
      { name: "g4", bytes: 5 },
      { name: "3 other groups", bytes: 1 + 2 + 3 },
    ]);
    expect(content.recorders[1].segments.map((segment) => segment.name)).toEqual(["g5", "g6", "g7", "g8", "g9"]);
  });
});
