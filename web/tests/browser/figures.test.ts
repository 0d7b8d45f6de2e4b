import type { Page } from "playwright-core";
import { describe, expect, it } from "vitest";
import { estimate, exampleSite, openPlanner, servedPlanner } from "./harness";
import { openAndWait, saveDocument, scratchFolder, writeScratch } from "./harness_files";
import { decimalSize, rate, readJson, retention, shownSite, type EstimatorSite } from "./page_figures";

const served = servedPlanner();

// Every figure of the page against the estimator's report of the same document.
async function expectEstimatorFigures(page: Page, documentPath: string): Promise<void> {
  const expected = JSON.parse(estimate("--site", documentPath, "--json", "--si")) as EstimatorSite;
  const shown = await shownSite(page);
  expect(shown.groups).toEqual(
    expected.groups.map((group) => [
      rate(group.megabits_per_second),
      rate(group.megabits_per_second_total),
      expected.retention_days === null ? "" : `${group.value} ${group.unit}`,
    ]),
  );
  expect(shown.recorders).toHaveLength(expected.recorders.length);
  expected.recorders.forEach((recorder, index) => {
    const cells = Object.values(shown.recorders[index]);
    const text = cells.join(" | ");
    expect(cells[0]).toBe(recorder.name);
    expect(cells).toContain(String(recorder.cameras));
    expect(cells).toContain(rate(recorder.megabits_per_second_total));
    expect(text).toContain(decimalSize(recorder.usable_bytes));
    if (recorder.recording_bytes !== recorder.usable_bytes) {
      expect(text).toContain(decimalSize(recorder.recording_bytes));
    }
    if (recorder.retention_seconds !== null) {
      expect(cells).toContain(retention(recorder.retention_seconds));
    }
    if (recorder.needed_bytes !== undefined) {
      expect(cells).toContain(decimalSize(recorder.needed_bytes));
      const disks = recorder.bays_needed !== recorder.disks_needed && recorder.hot_spares > 0
        ? `${recorder.disks_needed} (${recorder.bays_needed} bays)`
        : String(recorder.disks_needed);
      expect(cells).toContain(disks);
    }
    for (const check of expected.checks.filter((check) => check.recorder === recorder.name)) {
      expect(text).toContain(check.passed ? "✓" : "✗");
    }
    const failed = expected.checks.filter((check) => check.recorder === recorder.name && !check.passed);
    expect((text.match(/✗/g) ?? []).length).toBe(failed.length);
  });
  expect(shown.totals).toContain(`${expected.total.cameras} cameras`);
  expect(shown.totals).toContain(`${rate(expected.total.megabits_per_second_total)} Mbit/s`);
  if (expected.retention_days !== null) {
    expect(shown.totals).toContain(`${expected.total.value} ${expected.total.unit}`);
  }
}

describe("the page's figures", () => {
  it("are the estimator's for the example site, and Save writes what --write-site writes", async () => {
    const { context, page } = await openPlanner(served.browser, served.address);
    await openAndWait(page, exampleSite);
    await expectEstimatorFigures(page, exampleSite);

    const folder = scratchFolder();
    const saved = await saveDocument(page, folder);
    expect(saved.name).toBe("example-site.morvane");
    expect(saved.bytes.toString("utf8")).toBe(estimate("--site", exampleSite, "--write-site", "-"));
    await context.close();
  });
});

// Types each value into the focused editor and the ones after it, Tab between them, as a person
// fills a row; null leaves an editor as it is. A list takes the typed letters as its choice.
async function typeRow(page: Page, values: Array<string | null>): Promise<void> {
  for (const value of values) {
    if (value !== null) {
      await page.keyboard.type(value);
    }
    await page.keyboard.press("Tab");
  }
}

async function press(page: Page, button: string): Promise<void> {
  await page.locator(`#${button}`).focus();
  await page.keyboard.press("Enter");
}

describe("a site built by keyboard", () => {
  it("shows the estimator's figures for the document it saves", async () => {
    const { context, page } = await openPlanner(served.browser, served.address);
    await page.locator("#site-name").focus();
    await typeRow(page, ["Depot", "30"]);
    await press(page, "add-recorder");
    // name, disk, disks, RAID, hot spares, reserve, limit
    await typeRow(page, ["gatehouse", "8TB", "4", null, "1", "5", null]);
    await press(page, "add-recorder");
    await typeRow(page, ["yard", "4TB", "3", null, null, null, "100"]);
    await press(page, "add-group");
    // name, cameras, standard, codec, resolution, quality, fps, gap, hours, motion, bitrate, audio, recorder
    await typeRow(page, ["Entrances", "8", null, null, "1080P", "Good", "25", null, null, null, null, null, "g"]);
    await press(page, "add-group");
    await typeRow(page, ["Offices", "20", null, null, "720", "General", "12", null, "12", "25", null, null, "g"]);
    await press(page, "add-group");
    await typeRow(page, ["Quay", "16", null, null, null, null, null, null, null, "40", "4.5", "64", "y"]);

    const folder = scratchFolder();
    const saved = await saveDocument(page, folder);
    const document = readJson<{
      name: string;
      retention_days: number;
      groups: Array<{ name: string; recorder: string; cameras: number }>;
      recorders: Array<{ name: string; disk: string; disks: number }>;
    }>(saved.path);
    expect(document.name).toBe("Depot");
    expect(document.retention_days).toBe(30);
    expect(document.groups.map((group) => [group.name, group.cameras, group.recorder])).toEqual([
      ["Entrances", 8, "gatehouse"],
      ["Offices", 20, "gatehouse"],
      ["Quay", 16, "yard"],
    ]);
    expect(document.recorders.map((recorder) => [recorder.name, recorder.disk, recorder.disks])).toEqual([
      ["gatehouse", "8TB", 4],
      ["yard", "4TB", 3],
    ]);
    expect(saved.bytes.toString("utf8")).toBe(estimate("--site", saved.path, "--write-site", "-"));
    await expectEstimatorFigures(page, saved.path);
    expect(await page.title()).not.toContain("*");
    await context.close();
  });
});

// A site sized with headroom, with a failover recorder and the prices an offer takes.
const offerSite = `{
  "morvane_site": 1,
  "name": "Depot offer",
  "retention_days": 30,
  "headroom": 20,
  "currency": "EUR",
  "groups": [
    {"name": "Gates", "cameras": 6, "codec": "H265", "resolution": "4M(2560*1440)", "quality": "Good", "fps": 25, "recorder": "main"},
    {"name": "Yard", "cameras": 10, "codec": "H264", "resolution": "1080P(1920x1080)", "quality": "General", "fps": 15, "recorder": "main"}
  ],
  "recorders": [
    {"name": "main", "disk": "8TB", "disks": 6, "raid": 5, "bays": 8, "price": 1200, "disk_price": 180.5},
    {"name": "spare", "disk": "8TB", "disks": 6, "raid": 5, "failover": true, "price": 900, "disk_price": 180.5}
  ]
}
`;

interface OfferFigures {
  currency: string;
  recorders: Array<{
    name: string;
    megabits_per_second_total: number;
    megabits_per_second_worst: number;
    retention_seconds: number;
    retention_seconds_worst: number;
    needed_bytes: number;
    needed_bytes_worst: number;
  }>;
  total: { megabits_per_second_total: number; megabits_per_second_worst: number; bytes: number; needed_bytes_worst: number; cost: string };
}

describe("a site with headroom, a failover recorder and prices", () => {
  it("shows the estimator's worst figures, failover and cost, and saves the headroom and details set", async () => {
    const folder = scratchFolder();
    const path = writeScratch(folder, "offer.morvane", offerSite);
    const expected = JSON.parse(estimate("--site", path, "--json", "--si")) as OfferFigures;
    const { context, page } = await openPlanner(served.browser, served.address);
    await openAndWait(page, path);

    const shown = await shownSite(page);
    const [main, spare] = expected.recorders;
    const mainCells = Object.values(shown.recorders[0]);
    expect(mainCells[0]).toBe("main");
    expect(mainCells).toContain(`${rate(main.megabits_per_second_total)}, ${rate(main.megabits_per_second_worst)} with 20 % headroom`);
    expect(mainCells).toContain(`${retention(main.retention_seconds)}, ${retention(main.retention_seconds_worst)} with 20 % headroom`);
    expect(mainCells).toContain(`${decimalSize(main.needed_bytes)}, ${decimalSize(main.needed_bytes_worst)} with 20 % headroom`);
    expect(Object.values(shown.recorders[1])[0]).toBe(`${spare.name} (failover recorder)`);
    expect(shown.totals).toContain(
      `${rate(expected.total.megabits_per_second_total)}, ${rate(expected.total.megabits_per_second_worst)} with 20 % headroom Mbit/s`,
    );
    expect(shown.totals).toContain(`${decimalSize(expected.total.bytes)}, ${decimalSize(expected.total.needed_bytes_worst)} with 20 % headroom needed`);
    expect(await page.locator("#results .cost-figure").textContent()).toBe(`${expected.total.cost}\u00a0${expected.currency}`);
    const failover = page.getByRole("combobox", { name: "Failover, Recorder 2" });
    expect(await failover.locator("option:checked").textContent()).toBe("Yes");
    expect(await failover.locator("option").allTextContents()).toEqual(["No", "Yes"]);

    const headroom = page.locator("#headroom");
    expect(await headroom.inputValue()).toBe("20");
    await headroom.fill("101");
    await headroom.press("Enter");
    expect(await page.locator("#site-refusal").textContent()).toContain("headroom");
    await headroom.fill("35");
    await headroom.press("Enter");
    expect(await page.locator("#site-refusal").textContent()).toBe("");

    await page.locator("#site-details summary").click();
    const failoverDays = page.getByLabel("Failover days");
    await failoverDays.fill("0");
    await failoverDays.press("Enter");
    expect(await page.locator("#site-refusal").textContent()).toContain("failover_days");
    await failoverDays.fill("14");
    await failoverDays.press("Enter");
    await page.getByLabel("Customer").fill("Harbour Ltd");
    await page.getByLabel("Prepared by").fill("A. Fitter");
    await page.getByLabel("Notes").fill("Night shift\nGate 2 first");
    await page.getByLabel("Notes").press("Tab");
    expect(await page.locator("#site-refusal").textContent()).toBe("");

    const saved = await saveDocument(page, folder);
    const editedSite = offerSite
      .replace('"headroom": 20', '"headroom": 35')
      .replace('"currency": "EUR",', '"currency": "EUR", "customer": "Harbour Ltd", "prepared_by": "A. Fitter", "notes": "Night shift\\nGate 2 first", "failover_days": 14,');
    const edited = writeScratch(folder, "edited.morvane", editedSite);
    expect(saved.bytes.toString("utf8")).toBe(estimate("--site", edited, "--write-site", "-"));

    const worst = JSON.parse(estimate("--site", edited, "--json", "--si")) as OfferFigures;
    await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
    const report = await page.locator("#report").innerText();
    for (const line of ["Customer: Harbour Ltd", "Prepared by: A. Fitter", "Night shift\nGate 2 first", "35 % more"]) {
      expect(report).toContain(line);
    }
    expect(report).toContain(`${rate(worst.total.megabits_per_second_total)}, ${rate(worst.total.megabits_per_second_worst)} with 35 % headroom`);
    expect(report).toContain(`${worst.total.cost}\u00a0${worst.currency}`);
    await context.close();
  });
});
