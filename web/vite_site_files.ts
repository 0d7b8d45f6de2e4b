import { createHash } from "node:crypto";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join, relative, sep } from "node:path";
import type { Plugin } from "vite";

// The files the page needs besides its bundle: the shipped language files, the icon, and the
// service worker that keeps all of them for offline use. Every address is relative, so the
// built folder works from any place on any server.
export function siteFiles(repositoryRoot: string): Plugin {
  const langFolder = join(repositoryRoot, "lang");
  const iconFolder = join(repositoryRoot, "planner", "icons");
  const languageNames = readdirSync(langFolder)
    .filter((name) => name.endsWith(".lang"))
    .map((name) => name.slice(0, -".lang".length))
    .sort();
  const languagesModule = "virtual:languages";
  let outDir = "";

  return {
    name: "morvane-site-files",
    resolveId(id) {
      return id === languagesModule ? "\0" + languagesModule : undefined;
    },
    load(id) {
      return id === "\0" + languagesModule
        ? `export const languageNames = ${JSON.stringify(languageNames)};`
        : undefined;
    },
    generateBundle() {
      for (const name of languageNames) {
        this.emitFile({
          type: "asset",
          fileName: `lang/${name}.lang`,
          source: readFileSync(join(langFolder, `${name}.lang`)),
        });
      }
      this.emitFile({
        type: "asset",
        fileName: "icon.svg",
        source: readFileSync(join(iconFolder, "morvane-planner.svg")),
      });
      this.emitFile({
        type: "asset",
        fileName: "icon-128.png",
        source: readFileSync(join(iconFolder, "morvane-planner-128.png")),
      });
    },
    configResolved(config) {
      outDir = config.build.outDir;
    },
    // Once every file is written, the worker lists them all. Its own text changes whenever any
    // file does, so the browser installs the new version and drops the old cache.
    closeBundle() {
      const kept = filesUnder(outDir).filter((name) => name !== "sw.js" && name !== "index.html");
      const hash = createHash("sha256");
      for (const name of ["index.html", ...kept]) {
        hash.update(name);
        hash.update(readFileSync(join(outDir, name)));
      }
      const worker = readFileSync(join(import.meta.dirname, "app", "service_worker.js"), "utf8")
        .replace("__CACHE_NAME__", `morvane-${hash.digest("hex").slice(0, 16)}`)
        .replace("__KEPT_FILES__", JSON.stringify(["./", ...kept]));
      writeFileSync(join(outDir, "sw.js"), worker);
    },
  };
}

// The files under folder, as paths relative to it with "/" between names, sorted.
function filesUnder(folder: string): string[] {
  return readdirSync(folder, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile())
    .map((entry) => relative(folder, join(entry.parentPath, entry.name)).split(sep).join("/"))
    .sort();
}
