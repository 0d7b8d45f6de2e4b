import { readFileSync } from "node:fs";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { estimate, exampleSite, openPlanner, servedPlanner } from "./harness";
import { openAndWait, openFile, saveDocument, scratchFolder, writeScratch } from "./harness_files";
import { shownSite } from "./page_figures";

const served = servedPlanner();

function groupCell(page: Page, row: number, key: string) {
  return page.locator("#groups-table tbody tr:not(.spacer)").nth(row).locator(`[data-key="${key}"]`);
}

// Types a value into a cell as a person does: focus, replace what is there, leave with Tab.
async function typeInto(page: Page, cell: ReturnType<typeof groupCell>, text: string): Promise<void> {
  await cell.focus();
  await page.keyboard.press("Control+a");
  await page.keyboard.type(text);
  await page.keyboard.press("Tab");
}

async function withExampleSite(run: (page: Page) => Promise<void>): Promise<void> {
  const { context, page } = await openPlanner(served.browser, served.address);
  await openAndWait(page, exampleSite);
  try {
    await run(page);
  } finally {
    await context.close();
  }
}

describe("editing", () => {
  it("keeps a refused value in its editor with the library's reason, and changes nothing", async () => {
    await withExampleSite(async (page) => {
      const before = await shownSite(page);
      const fps = groupCell(page, 0, "cameras");
      await typeInto(page, fps, "0");
      await expect.poll(() => fps.getAttribute("aria-invalid")).toBe("true");
      expect(await fps.inputValue()).toBe("0");
      const reason = await page.locator("#groups-refusal").textContent();
      expect(reason).toContain("cameras");
      expect(reason).toContain("'0' is not accepted");
      expect(await shownSite(page)).toEqual(before);
      // Escape gives the site's value back.
      await fps.focus();
      await page.keyboard.press("Escape");
      expect(await fps.inputValue()).toBe("6");
      expect(await fps.getAttribute("aria-invalid")).toBeNull();
      // The site's own fields likewise.
      const retention = page.locator("#retention-days");
      await retention.focus();
      await page.keyboard.press("Control+a");
      await page.keyboard.type("4000");
      await page.keyboard.press("Tab");
      await expect.poll(() => retention.getAttribute("aria-invalid")).toBe("true");
      expect(await retention.inputValue()).toBe("4000");
      expect(await page.locator("#site-refusal").textContent()).toContain("'4000' is not accepted");
      expect(await shownSite(page)).toEqual(before);
    });
  });

  it("undoes and redoes an edit with the keys and the buttons, and marks the site unsaved", async () => {
    await withExampleSite(async (page) => {
      const before = await shownSite(page);
      await typeInto(page, groupCell(page, 0, "cameras"), "60");
      const edited = await shownSite(page);
      expect(edited.groups[0]).not.toEqual(before.groups[0]);
      await expect.poll(() => page.title()).toContain("*");
      await page.keyboard.press("Control+z");
      expect(await shownSite(page)).toEqual(before);
      expect(await groupCell(page, 0, "cameras").inputValue()).toBe("6");
      await page.keyboard.press("Control+y");
      expect(await shownSite(page)).toEqual(edited);
      await page.locator("#undo").click();
      expect(await shownSite(page)).toEqual(before);
      await page.locator("#redo").click();
      expect(await groupCell(page, 0, "cameras").inputValue()).toBe("60");
      // A second edit once the page has been idle, then both undone, in order.
      await page.waitForTimeout(200);
      await typeInto(page, groupCell(page, 1, "name"), "Cranes");
      await page.keyboard.press("Control+z");
      expect(await groupCell(page, 1, "name").inputValue()).toBe("Quay cranes");
      expect(await groupCell(page, 0, "cameras").inputValue()).toBe("60");
      await page.keyboard.press("Control+z");
      expect(await shownSite(page)).toEqual(before);
    });
  });

  it("pastes rows from a spreadsheet as groups after the current row, as one step to undo", async () => {
    await withExampleSite(async (page) => {
      await groupCell(page, 1, "name").focus();
      const rows = "name\tcameras\tresolution\tquality\tfps\nLobby\t3\t1080P\tGood\t25\nStairs\t2\t720\tGeneral\t12\n";
      await page.evaluate((text) => {
        const data = new DataTransfer();
        data.setData("text/plain", text);
        document.activeElement!.dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true }));
      }, rows);
      await expect.poll(() => groupCell(page, 2, "name").inputValue()).toBe("Lobby");
      expect(await groupCell(page, 3, "name").inputValue()).toBe("Stairs");
      expect(await groupCell(page, 3, "cameras").inputValue()).toBe("2");
      expect((await shownSite(page)).groups).toHaveLength(8);
      await page.keyboard.press("Control+z");
      expect((await shownSite(page)).groups).toHaveLength(6);
    });
  });

  it("shows the fields a measured bit rate leaves unused as such", async () => {
    await withExampleSite(async (page) => {
      const unused = (row: number) =>
        page.locator("#groups-table tbody tr:not(.spacer)").nth(row).locator("td.unused [data-key]")
          .evaluateAll((editors) => editors.map((editor) => (editor as HTMLElement).dataset.key));
      // Reception gives its own bit rate; Gates does not.
      expect(await unused(5)).toEqual(expect.arrayContaining(["resolution", "quality", "fps"]));
      expect(await unused(0)).toEqual([]);
      await groupCell(page, 5, "bitrate").focus();
      await page.keyboard.press("Control+a");
      await page.keyboard.press("Backspace");
      await page.keyboard.press("Tab");
      await expect.poll(() => unused(5)).toEqual([]);
    });
  });

  it("copies chosen rows with their header for a spreadsheet, and pastes them back with its button", async () => {
    await withExampleSite(async (page) => {
      await page.context().grantPermissions(["clipboard-read", "clipboard-write"]);
      const choose = (row: number) =>
        page.locator("#groups-table tbody tr:not(.spacer)").nth(row).locator("td.select input");
      await choose(0).check();
      await choose(5).check();
      await page.locator("#copy-groups").click();
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      expect(copied.split(/\r?\n/)[0].split("\t")).toContain("cameras");
      expect(copied).toContain("Gates");
      expect(copied).toContain("Reception");
      await groupCell(page, 5, "name").focus();
      await page.locator("#paste-groups").click();
      await expect.poll(async () => (await shownSite(page)).groups.length).toBe(8);
      expect(await groupCell(page, 6, "name").inputValue()).toBe("Gates");
      expect(await groupCell(page, 7, "bitrate").inputValue()).toBe("4.5");
    });
  });

  it("moves, adds and duplicates rows with the desktop planner's keys, the focus staying in its column", async () => {
    await withExampleSite(async (page) => {
      await groupCell(page, 0, "cameras").focus();
      await page.keyboard.press("Alt+ArrowDown");
      expect(await groupCell(page, 1, "name").inputValue()).toBe("Gates");
      expect(await page.evaluate(() => (document.activeElement as HTMLElement).dataset.key)).toBe("cameras");
      await page.keyboard.press("Control+Shift+ArrowUp");
      expect(await groupCell(page, 0, "name").inputValue()).toBe("Gates");
      await page.keyboard.press("Control+d");
      expect(await groupCell(page, 1, "name").inputValue()).toBe("Gates");
      await page.keyboard.press("Insert");
      expect((await shownSite(page)).groups).toHaveLength(8);
      expect(await page.evaluate(() => (document.activeElement as HTMLElement).dataset.key)).toBe("name");
    });
  });

  it("adds, duplicates, moves and deletes rows from its buttons", async () => {
    await withExampleSite(async (page) => {
      await groupCell(page, 0, "name").focus();
      await page.locator("#duplicate-groups").click();
      expect(await groupCell(page, 1, "name").inputValue()).toBe("Gates");
      await page.locator("#move-down").click();
      expect(await groupCell(page, 2, "name").inputValue()).toBe("Gates");
      expect(await groupCell(page, 1, "name").inputValue()).toBe("Quay cranes");
      await page.locator("#delete-groups").click();
      expect((await shownSite(page)).groups).toHaveLength(6);
      await page.locator("#add-group").click();
      expect((await shownSite(page)).groups).toHaveLength(7);
    });
  });
});

describe("the page's settings", () => {
  it("shows sizes in binary units, labelled as such, with the estimator's binary figures", async () => {
    await withExampleSite(async (page) => {
      await page.locator("#units").selectOption("binary");
      const expected = JSON.parse(estimate("--site", exampleSite, "--json")) as {
        groups: Array<{ value: string; unit: string }>;
      };
      const shown = await shownSite(page);
      expect(shown.groups.map((figures) => figures[2])).toEqual(
        expected.groups.map((group) => `${group.value} ${group.unit.replace(/B$/, "iB")}`),
      );
      // A choice of units is no change of the site.
      expect(await page.title()).not.toContain("*");
    });
  });

  it("asks before New throws away unsaved changes, and keeps them when cancelled", async () => {
    await withExampleSite(async (page) => {
      await typeInto(page, groupCell(page, 0, "cameras"), "7");
      await page.locator("#new").click();
      const dialog = page.locator("#unsaved-dialog");
      await dialog.getByRole("button", { name: "Cancel" }).click();
      expect(await groupCell(page, 0, "cameras").inputValue()).toBe("7");
      await page.locator("#new").click();
      await dialog.getByRole("button", { name: "Discard changes" }).click();
      await expect.poll(async () => (await shownSite(page)).groups.length).toBe(0);
      expect(await page.title()).not.toContain("*");
    });
  });
});

describe("files", () => {
  it("opens an estimator's plan as the desktop planner does, unsaved and under no file name", async () => {
    const folder = scratchFolder();
    const plan = writeScratch(
      folder,
      "depot.csv",
      "name,cameras,resolution,quality,fps\nEntrances,8,1080P,Good,25\nOffices,20,720,General,12\n",
    );
    const { context, page } = await openPlanner(served.browser, served.address);
    await openFile(page, plan);
    await expect.poll(() => groupCell(page, 1, "name").inputValue()).toBe("Offices");
    expect(await page.title()).toContain("*");
    const saved = await saveDocument(page, folder);
    expect(saved.name).toBe("depot.morvane");
    expect(saved.bytes.toString("utf8")).toBe(estimate("--site", saved.path, "--write-site", "-"));
    await context.close();
  });

  it("opens a file dropped on the page", async () => {
    const { context, page } = await openPlanner(served.browser, served.address);
    await page.evaluate((text) => {
      const data = new DataTransfer();
      data.items.add(new File([text], "dropped.morvane", { type: "application/json" }));
      for (const type of ["dragover", "drop"]) {
        document.body.dispatchEvent(new DragEvent(type, { dataTransfer: data, bubbles: true, cancelable: true }));
      }
    }, readFileSync(exampleSite, "utf8"));
    await expect.poll(() => groupCell(page, 0, "name").inputValue()).toBe("Gates");
    expect(await page.title()).toContain("dropped.morvane");
    await context.close();
  });

  it("refuses a file it cannot read with the reason, and keeps the site on the page", async () => {
    await withExampleSite(async (page) => {
      const before = await shownSite(page);
      const broken = writeScratch(scratchFolder(), "broken.morvane", '{"morvane_site": 1, "groups": [{"cameras": "many"}]}');
      await openFile(page, broken);
      const status = page.locator("#status");
      await expect.poll(() => status.textContent()).toContain("broken.morvane");
      expect(await status.textContent()).toContain("cameras");
      expect(await shownSite(page)).toEqual(before);
      expect(await page.title()).toContain("example-site.morvane");
    });
  });
});
