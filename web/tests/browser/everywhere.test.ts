import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import AxeBuilder from "@axe-core/playwright";
import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { estimate, exampleSite, launchProfile, openPlanner, repositoryRoot, servedPlanner } from "./harness";
import { openAndWait, scratchFolder, writeScratch } from "./harness_files";
import { withoutShortcut } from "../../app/src/captions";
import { decimalSize, rate, retention, shownSite, type EstimatorSite } from "./page_figures";

const served = servedPlanner();

// No serious or critical fault that axe finds.
async function expectNoGraveViolation(page: Page): Promise<void> {
  const results = await new AxeBuilder({ page }).analyze();
  const grave = results.violations.filter((violation) => ["serious", "critical"].includes(violation.impact ?? ""));
  expect(grave.map((violation) => `${violation.id}: ${violation.nodes[0]?.target}`)).toEqual([]);
}

describe("offline", () => {
  it("reloads and opens a site with the network off after the first visit", async () => {
    const { context, page } = await openPlanner(served.browser, served.address);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The first visit's page was loaded before its worker took over; once it controls the page,
    // every file is kept.
    await page.reload();
    await page.locator("main[aria-busy=false]").waitFor();
    await expect.poll(() => page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
    await context.setOffline(true);
    await page.reload();
    await page.locator("main[aria-busy=false]").waitFor();
    await openAndWait(page, exampleSite);
    const expected = JSON.parse(estimate("--site", exampleSite, "--json", "--si")) as EstimatorSite;
    expect((await shownSite(page)).groups[0][0]).toBe(rate(expected.groups[0].megabits_per_second));
    await context.close();
  });
});

describe("installing", () => {
  it("offers the page to be installed as an app, from its manifest, icon and worker", async () => {
    const context = await launchProfile(scratchFolder());
    try {
      const page = await context.newPage();
      await page.goto(served.address);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const devtools = await context.newCDPSession(page);
      const { installabilityErrors } = await devtools.send("Page.getInstallabilityErrors");
      expect(installabilityErrors).toEqual([]);
    } finally {
      await context.close();
    }
  });
});

describe("a large site", () => {
  it("keeps only the rows in view of 10,000 groups in the page, and shows the last when scrolled there", async () => {
    const folder = scratchFolder();
    const rows = Array.from({ length: 10_000 }, (_, index) => `Camera ${index},${1 + (index % 7)},${index % 32}`);
    const plan = writeScratch(folder, "large.csv", ["name,cameras,resolution", ...rows].join("\n") + "\n");
    const site = join(folder, "large.morvane");
    estimate("--plan", plan, "--days", "30", "--disk", "8TB", "--disks", "12", "--raid", "6", "--write-site", site);
    const { context, page } = await openPlanner(served.browser, served.address);
    await openAndWait(page, site);
    const shownRows = page.locator("#groups-table tbody tr:not(.spacer)");
    expect(await shownRows.count()).toBeLessThan(100);
    await page.locator("#groups-table").evaluate((table) => {
      const box = table.parentElement!;
      box.scrollTop = box.scrollHeight;
    });
    await expect.poll(() => shownRows.last().locator('[data-key="name"]').inputValue()).toBe("Camera 9999");
    const expected = JSON.parse(estimate("--site", site, "--json", "--si")) as EstimatorSite;
    const last = expected.groups[9999];
    expect(await shownRows.last().locator("td.figure").allTextContents()).toEqual([
      rate(last.megabits_per_second),
      rate(last.megabits_per_second_total),
      `${last.value} ${last.unit}`,
    ]);
    await context.close();
  });
});

describe("a phone", () => {
  it("never scrolls the page sideways and keeps every action in reach, with inputs the phone does not zoom", async () => {
    const { context, page } = await openPlanner(served.browser, served.address, { viewport: { width: 390, height: 844 } });
    await openAndWait(page, exampleSite);
    const widths = await page.evaluate(() => ({
      page: document.documentElement.scrollWidth,
      view: document.documentElement.clientWidth,
    }));
    expect(widths.page).toBeLessThanOrEqual(widths.view);
    for (const id of ["new", "open", "save", "save-as", "print", "undo", "redo", "add-group", "duplicate-groups", "delete-groups",
      "move-up", "move-down", "paste-groups", "add-recorder", "delete-recorder"]) {
      const box = await page.locator(`#${id}`).boundingBox();
      expect(box, id).not.toBeNull();
      expect(box!.x + box!.width, id).toBeLessThanOrEqual(390);
    }
    const smallest = await page.evaluate(() =>
      Math.min(...[...document.querySelectorAll("input, select")].map((e) => parseFloat(getComputedStyle(e).fontSize))),
    );
    expect(smallest).toBeGreaterThanOrEqual(16);
    await expectNoGraveViolation(page);
    await context.close();
  });
});

describe("accessibility", () => {
  it("has no serious or critical axe violation, and shows focus", async () => {
    const { context, page } = await openPlanner(served.browser, served.address);
    await openAndWait(page, exampleSite);
    await expectNoGraveViolation(page);
    await page.keyboard.press("Tab");
    const outline = await page.evaluate(() => getComputedStyle(document.activeElement!).outlineStyle);
    expect(outline).not.toBe("none");
    await context.close();
  });
});

describe("languages", () => {
  const captions = (language: string) =>
    Object.fromEntries(
      readFileSync(join(repositoryRoot, "lang", `${language}.lang`), "utf8")
        .split(/\r?\n/)
        .map((line) => line.split("=", 2).map((part) => part.trim()))
        .filter((pair) => pair.length === 2),
    ) as Record<string, string>;
  // Without the desktop's shortcut marks, as the unit tests of the captions hold.
  const shown = withoutShortcut;

  it("speaks the browser's language, each shipped one from its file when chosen, and remembers the choice", async () => {
    const { context, page } = await openPlanner(served.browser, served.address, { locale: "de-DE" });
    expect(await page.locator("#save").textContent()).toBe(shown(captions("German")["Planner.Save"]));
    expect(await page.getAttribute("html", "lang")).toBe("de-DE");
    for (const language of ["English", "French", "Spanish", "BrazilianPortuguese", "Russian", "SimplifiedChinese", "German"]) {
      await page.locator("#language").selectOption(language);
      const texts = captions(language);
      await expect.poll(() => page.locator("#groups-section-heading").textContent()).toBe(shown(texts["Planner.Groups"]));
      expect(await page.locator("#add-recorder").textContent()).toBe(shown(texts["Planner.Action.AddRecorder"]));
      expect(await page.locator("#groups-table thead th").nth(2).textContent()).toBe(
        shown(texts["Planner.Column.cameras"]),
      );
    }
    await page.locator("#language").selectOption("French");
    await page.reload();
    await page.locator("main[aria-busy=false]").waitFor();
    expect(await page.locator("#save").textContent()).toBe(shown(captions("French")["Planner.Save"]));
    await context.close();
  });
});

describe("the printed report", () => {
  it("holds every group, recorder and total figure of the estimator, and none of the editing page", async () => {
    const { context, page } = await openPlanner(served.browser, served.address);
    await openAndWait(page, exampleSite);
    await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
    const folder = scratchFolder();
    const pdf = join(folder, "report.pdf");
    await page.pdf({ path: pdf, format: "A4" });
    const text = execFileSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" });
    const expected = JSON.parse(estimate("--site", exampleSite, "--json", "--si")) as EstimatorSite;
    const lines = text.split("\n");
    for (const group of expected.groups) {
      // The group's line of the groups table, where its name may run on to the next line.
      const line =
        lines.find(
          (candidate) =>
            candidate.includes(group.name.split(" ")[0]) && candidate.includes(rate(group.megabits_per_second_total)),
        ) ?? "";
      expect(line, group.name).toContain(String(group.cameras));
      expect(line, group.name).toContain(rate(group.megabits_per_second));
      expect(line, group.name).toContain(rate(group.megabits_per_second_total));
      expect(line, group.name).toContain(`${group.value} ${group.unit}`);
    }
    for (const recorder of expected.recorders) {
      // The recorder's own part of the report, from its heading to the next heading.
      const headings = [...expected.recorders.map((other) => other.name), "Where the storage goes"];
      const first = lines.findIndex((line) => line.trim() === recorder.name);
      const end = lines.findIndex((line, index) => index > first && headings.includes(line.trim()));
      const part = lines.slice(first, end).join("\n");
      expect(part, recorder.name).toMatch(new RegExp(`Cameras +${recorder.cameras}\\b`));
      expect(part, recorder.name).toContain(rate(recorder.megabits_per_second_total));
      expect(part, recorder.name).toContain(decimalSize(recorder.usable_bytes));
      expect(part, recorder.name).toContain(decimalSize(recorder.recording_bytes));
      expect(part, recorder.name).toContain(retention(recorder.retention_seconds!));
      expect(part, recorder.name).toContain(decimalSize(recorder.needed_bytes!));
      expect(part, recorder.name).toMatch(new RegExp(`Disks needed +${recorder.disks_needed}\\b`));
    }
    expect(text).toContain(`${expected.total.value} ${expected.total.unit}`);
    expect(text).toContain(rate(expected.total.megabits_per_second_total));
    // Nothing of the editing page: no buttons, no editors.
    expect(text).not.toContain("Add group");
    expect(text).not.toContain("Undo");
    await context.close();
  });
});
