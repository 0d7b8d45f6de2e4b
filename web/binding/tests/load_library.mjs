// Loads the WebAssembly build of the library in node, as the page loads it in a browser.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

export const repositoryRoot = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");
const wasmFolder = resolve(repositoryRoot, "build-web/wasm");

export async function loadLibrary() {
  // The module's loader looks for node's CommonJS names, which an ES module does not have; and
  // it would fetch its .wasm by path, which node's fetch cannot, so it is handed the bytes.
  globalThis.require ??= createRequire(import.meta.url);
  globalThis.__dirname ??= wasmFolder;
  const module = await import(resolve(wasmFolder, "morvane_library.mjs"));
  const wasmBinary = readFileSync(resolve(wasmFolder, "morvane_library.wasm"));
  return module.default({ wasmBinary });
}
