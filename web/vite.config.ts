import { readFileSync } from "node:fs";
import { resolve } from "node:path";
import { defineConfig } from "vitest/config";
import { siteFiles } from "./vite_site_files.ts";

const repositoryRoot = resolve(import.meta.dirname, "..");
// tools/build-wasm.sh builds the library there; MORVANE_WASM_DIR names another build of it.
const wasmFolder = process.env.MORVANE_WASM_DIR ?? resolve(repositoryRoot, "build-web/wasm");
// The program's version, as the CMake project gives it, for the report.
const version = /project\(Morvane VERSION ([0-9.]+)/.exec(
  readFileSync(resolve(repositoryRoot, "CMakeLists.txt"), "utf8"),
)![1];

// The page is built from web/app/ into build-web/site/ with relative addresses, beside the
// library's WebAssembly build in build-web/wasm/.
export default defineConfig({
  root: resolve(import.meta.dirname, "app"),
  base: "./",
  publicDir: resolve(import.meta.dirname, "app/public"),
  resolve: {
    alias: {
      "morvane-library": resolve(wasmFolder, "morvane_library.mjs"),
      "morvane-wasm": wasmFolder,
    },
  },
  server: { fs: { allow: [repositoryRoot, wasmFolder] } },
  build: {
    outDir: resolve(repositoryRoot, "build-web/site"),
    emptyOutDir: true,
    target: "es2022",
  },
  define: { __MORVANE_VERSION__: JSON.stringify(version) },
  plugins: [siteFiles(repositoryRoot)],
  test: {
    projects: [
      { test: { name: "unit", root: import.meta.dirname, include: ["tests/unit/**/*.test.ts"] } },
      {
        // One browser at a time, against the built page; each file starts its own server.
        test: {
          name: "browser",
          root: import.meta.dirname,
          include: ["tests/browser/**/*.test.ts"],
          fileParallelism: false,
          testTimeout: 60_000,
          hookTimeout: 60_000,
        },
      },
    ],
  },
});
