import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, join } from "node:path";
import type { Page } from "playwright-core";

// Files in and out of the page as a person moves them: Open's file input, and Save's download.

export function scratchFolder(): string {
  return mkdtempSync(join(tmpdir(), "morvane-web-"));
}

export function writeScratch(folder: string, name: string, text: string): string {
  const path = join(folder, name);
  writeFileSync(path, text);
  return path;
}

// Opens a file with the Open button, by keyboard, through the file input it falls back to.
export async function openFile(page: Page, path: string): Promise<void> {
  const chooser = page.waitForEvent("filechooser");
  await page.locator("#open").focus();
  await page.keyboard.press("Enter");
  await (await chooser).setFiles(path);
}

// Opens a file and waits until the page says it did.
export async function openAndWait(page: Page, path: string): Promise<void> {
  await openFile(page, path);
  await page.locator("#status", { hasText: basename(path) }).waitFor();
}

// Saves with Ctrl+S and gives the path and bytes of what the browser downloaded.
export async function saveDocument(page: Page, folder: string): Promise<{ path: string; bytes: Buffer; name: string }> {
  const download = page.waitForEvent("download");
  await page.keyboard.press("Control+s");
  const saved = await download;
  const path = join(folder, saved.suggestedFilename());
  await saved.saveAs(path);
  return { path, bytes: readFileSync(path), name: saved.suggestedFilename() };
}
