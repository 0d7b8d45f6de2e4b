import { describe, expect, it } from "vitest";
import { documentName } from "../../app/src/site_files";

describe("documentName", () => {
  it.each([
    [undefined, "site.morvane"],
    ["depot.morvane", "depot.morvane"],
    ["depot.CSV", "depot.morvane"],
    ["plan.json", "plan.morvane"],
    [".csv", "site.morvane"],
    ["notes.txt", "notes.txt.morvane"],
  ])("%j saves as %j", (opened, saved) => {
    expect(documentName(opened)).toBe(saved);
  });
});
