import { readFileSync } from "node:fs";
import type { Page } from "playwright-core";

// What the page shows, read back as a person reads it, and the estimator's figures written the
// way the planner writes them, so that the two can be compared figure by figure.

export interface ShownSite {
  groups: string[][]; // each group's figures: Mbit/s each, Mbit/s in all, storage for the target
  recorders: Record<string, string>[]; // each recorder's results by column caption
  totals: string;
}

export async function shownSite(page: Page): Promise<ShownSite> {
  return page.evaluate(() => {
    const groups = [...document.querySelectorAll("#groups-table tbody tr:not(.spacer)")].map((row) =>
      [...row.querySelectorAll("td.figure")].map((cell) => cell.textContent ?? ""),
    );
    const captions = [...document.querySelectorAll("#results thead th")].map((cell) => cell.textContent ?? "");
    const recorders = [...document.querySelectorAll("#results tbody tr")].map((row) =>
      Object.fromEntries(
        [...row.children].map((cell, index) => [captions[index], (cell as HTMLElement).innerText.trim()]),
      ),
    );
    const totals = (document.querySelector("#results .totals") as HTMLElement | null)?.innerText ?? "";
    return { groups, recorders, totals };
  });
}

export interface EstimatorSite {
  retention_days: number | null;
  groups: Array<{
    name: string;
    cameras: number;
    megabits_per_second: number;
    megabits_per_second_total: number;
    value?: string;
    unit?: string;
  }>;
  recorders: Array<{
    name: string;
    cameras: number;
    megabits_per_second_total: number;
    usable_bytes: number;
    recording_bytes: number;
    retention_seconds: number | null;
    needed_bytes?: number;
    target_kept?: boolean;
    disks_needed?: number | null;
    bays_needed?: number | null;
    hot_spares: number;
    disks: number;
  }>;
  total: { cameras: number; megabits_per_second_total: number; value?: string; unit?: string };
  checks: Array<{ recorder: string; check: string; passed: boolean }>;
}

// Two decimals, as the estimator writes a rate.
export function rate(megabits: number): string {
  return megabits.toFixed(2);
}

// Exact bytes in decimal units, rounded half up to two decimals, as the estimator's --si writes
// a capacity: 48000000000000 is "48.00 TB".
export function decimalSize(bytes: number): string {
  const units = ["B", "kB", "MB", "GB", "TB", "PB"];
  let unit = 0;
  let scale = 1n;
  const exact = BigInt(bytes);
  while (unit < units.length - 1 && exact >= scale * 1000n) {
    scale *= 1000n;
    ++unit;
  }
  const hundredths = (exact * 100n * 2n + scale) / (scale * 2n);
  return `${hundredths / 100n}.${String(hundredths % 100n).padStart(2, "0")} ${units[unit]}`;
}

// "72 d 5 h", the planner's retention.
export function retention(seconds: number): string {
  return `${Math.floor(seconds / 86400)} d ${Math.floor((seconds % 86400) / 3600)} h`;
}

export function readJson<T>(path: string): T {
  return JSON.parse(readFileSync(path, "utf8")) as T;
}
