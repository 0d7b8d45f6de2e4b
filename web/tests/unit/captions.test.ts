import { describe, expect, it } from "vitest";
import { Captions, fill, withoutShortcut } from "../../app/src/captions";

describe("captions", () => {
  it.each([
    ["&Open...", "Open..."],
    ["Rec&orders", "Recorders"],
    ["Save && quit", "Save & quit"],
    ["No mark", "No mark"],
    ["语言(&L)", "语言"],
  ])("drops the shortcut marks of %j", (text, shown) => {
    expect(withoutShortcut(text)).toBe(shown);
  });

  it("fills placeholders in the order the language puts them, and leaves unknown ones", () => {
    expect(fill("%2 of %1 checks failed", "4", "1")).toBe("1 of 4 checks failed");
    expect(fill("%1 and %3", "a")).toBe("a and %3");
  });

  it("shows an unknown key as itself", () => {
    const captions = new Captions(new Map([["Planner.Save", "&Save"]]));
    expect(captions.get("Planner.Save")).toBe("Save");
    expect(captions.get("Planner.Missing")).toBe("Planner.Missing");
  });

  it("puts words within words, and a text of the library's own as it is", () => {
    const captions = new Captions(
      new Map([
        ["Planner.Results.WithHeadroom", "%1, %2 with %3 % headroom"],
        ["Planner.Results.Retention", "%1 d %2 h"],
      ]),
    );
    const withHeadroom = {
      key: "Planner.Results.WithHeadroom",
      args: [
        { key: "Planner.Results.Retention", args: ["30", "4"] },
        { key: "", args: ["25 d 1 h"] },
        "20",
      ],
    };
    expect(captions.words(withHeadroom)).toBe("30 d 4 h, 25 d 1 h with 20 % headroom");
  });
});
