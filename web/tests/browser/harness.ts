import { execFileSync } from "node:child_process";
import { resolve } from "node:path";
import { chromium, type Browser, type BrowserContext, type Page } from "playwright-core";
import { preview, type PreviewServer } from "vite";
import { afterAll, beforeAll } from "vitest";

export const repositoryRoot = resolve(import.meta.dirname, "../../..");
export const exampleSite = resolve(repositoryRoot, "docs/example-site.morvane");

// The built page served from build-web/site/ on a free port of 127.0.0.1, as ./run.sh web serves it.
export async function serveSite(): Promise<{ server: PreviewServer; address: string }> {
  const server = await preview({
    configFile: resolve(import.meta.dirname, "../../vite.config.ts"),
    preview: { host: "127.0.0.1", port: 0, strictPort: false, open: false },
    logLevel: "silent",
  });
  const address = server.resolvedUrls?.local[0];
  if (address === undefined) {
    throw new Error("the page's server gave no address");
  }
  return { server, address };
}

// The built page served and a browser for the tests of one file, started before them and
// stopped after them.
export function servedPlanner(): { readonly address: string; readonly browser: Browser } {
  const served = {} as { server: PreviewServer; address: string; browser: Browser };
  beforeAll(async () => {
    Object.assign(served, await serveSite());
    served.browser = await launchBrowser();
  });
  afterAll(async () => {
    await served.browser?.close();
    await served.server?.close();
  });
  return served;
}

// Debian's Chromium, headless; MORVANE_CHROMIUM names another build.
const browserOptions = {
  executablePath: process.env.MORVANE_CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  args: [
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
  ],
};

export function launchBrowser(): Promise<Browser> {
  return chromium.launch(browserOptions);
}

// A browser with a profile of its own in folder, as a person's is: a browser the tests launch
// otherwise keeps nothing, and offers to install no page.
export function launchProfile(folder: string): Promise<BrowserContext> {
  return chromium.launchPersistentContext(folder, browserOptions);
}

// A page without the browser's file pickers, so that Open takes the file input and Save gives a
// download, both of which a test can drive.
export async function openPlanner(
  browser: Browser,
  address: string,
  options: { viewport?: { width: number; height: number }; locale?: string } = {},
): Promise<{ context: BrowserContext; page: Page }> {
  const context = await browser.newContext({
    viewport: options.viewport ?? { width: 1280, height: 900 },
    locale: options.locale ?? "en-GB",
    acceptDownloads: true,
  });
  await context.addInitScript(() => {
    delete (window as { showOpenFilePicker?: unknown }).showOpenFilePicker;
    delete (window as { showSaveFilePicker?: unknown }).showSaveFilePicker;
  });
  const page = await context.newPage();
  await page.goto(address);
  await page.locator("main[aria-busy=false]").waitFor();
  return { context, page };
}

// The estimator's output for the given arguments, from the native build.
export function estimate(...args: string[]): string {
  const program = process.env.MORVANE_ESTIMATE ?? resolve(repositoryRoot, "build/bin/morvane-estimate");
  try {
    return execFileSync(program, args, { encoding: "utf8", maxBuffer: 256 * 1024 * 1024 });
  } catch (error) {
    // A site whose checks fail exits with 1 and still prints its report.
    const failed = error as { status?: number; stdout?: string };
    if (failed.status === 1 && failed.stdout !== undefined) {
      return failed.stdout;
    }
    throw error;
  }
}
