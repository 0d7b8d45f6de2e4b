import { describe, expect, it } from "vitest";
import { History } from "../../app/src/history";

describe("History", () => {
  it("undoes and redoes changes in order, and a new change drops what was undone", () => {
    const history = new History<string>(1000);
    history.record("a");
    history.record("ab");
    expect(history.undo("abc")).toBe("ab");
    expect(history.undo("ab")).toBe("a");
    expect(history.undo("a")).toBeUndefined();
    expect(history.redo("a")).toBe("ab");
    history.record("ab");
    expect(history.canRedo).toBe(false);
    expect(history.undo("abX")).toBe("ab");
    expect(history.undo("ab")).toBe("a");
  });

  it("forgets the oldest states past its bound, but always keeps the latest", () => {
    const history = new History<string>(5);
    history.record("aaa");
    history.record("bbb");
    expect(history.undo("ccc")).toBe("bbb");
    expect(history.canUndo).toBe(false);
    const small = new History<string>(1);
    small.record("a long state");
    expect(small.undo("now")).toBe("a long state");
  });
});
