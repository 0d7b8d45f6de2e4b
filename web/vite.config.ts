import { resolve } from "node:path";
import { defineConfig } from "vitest/config";
import { siteFiles } from "./vite_site_files";

const repositoryRoot = resolve(import.meta.dirname, "..");

// The page is built from web/app/ into build-web/site/ with relative addresses, beside the
// library's WebAssembly build in build-web/wasm/.
export default defineConfig({
  root: resolve(import.meta.dirname, "app"),
  base: "./",
  publicDir: resolve(import.meta.dirname, "app/public"),
  resolve: {
    alias: {
      "morvane-library": resolve(repositoryRoot, "build-web/wasm/morvane_library.mjs"),
    },
  },
  server: { fs: { allow: [repositoryRoot] } },
  build: {
    outDir: resolve(repositoryRoot, "build-web/site"),
    emptyOutDir: true,
    target: "es2022",
  },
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
