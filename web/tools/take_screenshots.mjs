// Renders the README's pictures of the web planner from the built page (npm run build first):
// docs/web-planner.png at a desktop's size and docs/web-planner-phone.png at a phone's, each
// showing docs/example-site.morvane. Run: node web/tools/take_screenshots.mjs
import { resolve } from "node:path";
import { chromium } from "playwright-core";
import { preview } from "vite";

const web = resolve(import.meta.dirname, "..");
const root = resolve(web, "..");
const server = await preview({
  configFile: resolve(web, "vite.config.ts"),
  preview: { host: "127.0.0.1", port: 0, open: false },
  logLevel: "silent",
});
const browser = await chromium.launch({
  executablePath: process.env.MORVANE_CHROMIUM ?? "/usr/bin/chromium",
  args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update"],
});
try {
  for (const [name, viewport, scale] of [
    ["web-planner.png", { width: 1280, height: 1000 }, 1],
    ["web-planner-phone.png", { width: 390, height: 844 }, 2],
  ]) {
    const context = await browser.newContext({ viewport, deviceScaleFactor: scale, locale: "en-GB" });
    await context.addInitScript(() => delete window.showOpenFilePicker);
    const page = await context.newPage();
    await page.goto(server.resolvedUrls.local[0]);
    await page.locator("main[aria-busy=false]").waitFor();
    const chooser = page.waitForEvent("filechooser");
    await page.locator("#open").click();
    await (await chooser).setFiles(resolve(root, "docs/example-site.morvane"));
    await page.locator("#status", { hasText: "example-site.morvane" }).waitFor();
    await page.locator("#status").evaluate((status) => (status.textContent = ""));
    await page.screenshot({ path: resolve(root, "docs", name) });
    await context.close();
  }
} finally {
  await browser.close();
  await server.close();
}
