// Times the built web planner (build-web/site/) in headless Chromium against floors measured in
// the same run, and prints one line per figure: "name measured floor target", in milliseconds,
// for tools/benchmark.sh to turn into ratios. Each figure is the median of RUNS runs.
//   - the first figures on the page, from navigation, against a page that shows one figure
//     written in its own script, and against 150 ms;
//   - one edit of a 1,000-group site until it is laid out, against the same cells written
//     without the library, and against a frame of 60 Hz;
//   - opening a 10,000-group site until the page answers again, against reading its text as
//     JSON in the page, and against one second.
// Usage: node web/tools/benchmark_page.mjs SITE_1000 SITE_10000 [RUNS]
import { createServer } from "node:http";
import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { chromium } from "playwright-core";
import { preview } from "vite";

const [site1000, site10000, runsText = "7"] = process.argv.slice(2);
const runs = Number(runsText);
const web = resolve(import.meta.dirname, "..");

const floorPage = `<!doctype html><html><head><meta charset="utf-8"><title>floor</title>
<script type="module">document.getElementById("figure").textContent = "62 cameras";
performance.mark("morvane-figures-shown");</script></head><body><p id="figure"></p></body></html>`;
const floorServer = createServer((_, response) => {
  response.writeHead(200, { "content-type": "text/html" });
  response.end(floorPage);
});
await new Promise((done) => floorServer.listen(0, "127.0.0.1", done));
const floorAddress = `http://127.0.0.1:${floorServer.address().port}/`;

const server = await preview({
  configFile: resolve(web, "vite.config.ts"),
  preview: { host: "127.0.0.1", port: 0, open: false },
  logLevel: "silent",
});
const address = server.resolvedUrls.local[0];
const browser = await chromium.launch({
  executablePath: process.env.MORVANE_CHROMIUM ?? "/usr/bin/chromium",
  args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"],
});

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// Each run after a pause, as a person leaves between two edits, in which the page does what
// it leaves for idle time.
async function repeat(measure) {
  const values = [];
  for (let run = 0; run < runs; ++run) {
    await new Promise((paused) => setTimeout(paused, 100));
    values.push(await measure());
  }
  return median(values);
}

// A fresh browser profile each time: the first visit, every file from the server.
async function firstShown(url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  const shown = await page.waitForFunction(() => {
    const [mark] = performance.getEntriesByName("morvane-figures-shown");
    return mark?.startTime;
  });
  const time = await shown.jsonValue();
  await context.close();
  return time;
}

async function plannerWith(sitePath) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  await page.goto(address);
  await page.locator("main[aria-busy=false]").waitFor();
  const text = readFileSync(sitePath, "utf8");
  await page.evaluate((siteText) => window.morvanePage.edited.open(siteText, "site.morvane"), text);
  return { context, page, text };
}

// One edit as a person makes it, typed into the first group's cameras and taken on leaving the
// cell, until the page is laid out with its figures.
async function oneEdit(page, floor) {
  return page.evaluate((withoutLibrary) => {
    const editor = document.querySelector('#groups-table [data-key="cameras"]');
    const figures = [...document.querySelectorAll("#groups-table td.figure")].slice(0, 3);
    editor.value = String((Number(editor.value) % 9) + 1);
    const start = performance.now();
    if (withoutLibrary) {
      for (const cell of figures) {
        cell.textContent = editor.value;
      }
    } else {
      editor.dispatchEvent(new Event("change"));
    }
    void document.body.offsetHeight;
    return performance.now() - start;
  }, floor);
}

// Opening the site until a task queued after it runs: the page answers the next key then.
async function openSite(page, text, floor) {
  return page.evaluate(async ([siteText, withoutLibrary]) => {
    const start = performance.now();
    if (withoutLibrary) {
      JSON.parse(siteText);
    } else {
      window.morvanePage.edited.open(siteText, "site.morvane");
    }
    void document.body.offsetHeight;
    await new Promise((answered) => setTimeout(answered, 0));
    return performance.now() - start;
  }, [text, floor]);
}

try {
  const first = await repeat(() => firstShown(address));
  const firstFloor = await repeat(() => firstShown(floorAddress));
  console.log(`first-figures-ms ${first.toFixed(1)} ${firstFloor.toFixed(1)} 150`);

  const edited = await plannerWith(site1000);
  await oneEdit(edited.page, false);
  const edit = await repeat(() => oneEdit(edited.page, false));
  const editFloor = await repeat(() => oneEdit(edited.page, true));
  console.log(`edit-1000-groups-ms ${edit.toFixed(2)} ${editFloor.toFixed(2)} 16.7`);
  await edited.context.close();

  const opened = await plannerWith(site10000);
  const open = await repeat(() => openSite(opened.page, opened.text, false));
  const openFloor = await repeat(() => openSite(opened.page, opened.text, true));
  console.log(`open-10000-groups-ms ${open.toFixed(1)} ${openFloor.toFixed(1)} 1000`);
  await opened.context.close();
} finally {
  await browser.close();
  await server.close();
  floorServer.close();
}
