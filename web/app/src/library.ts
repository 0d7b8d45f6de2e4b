import createMorvaneLibrary, { type FieldTables, type MorvaneLibrary } from "morvane-library";
import wasmAddress from "morvane-wasm/morvane_library.wasm?url";

// The planning library in WebAssembly, and its field tables, which make the page's columns.
export interface Library {
  module: MorvaneLibrary;
  tables: FieldTables;
}

export async function loadLibrary(): Promise<Library> {
  const module = await createMorvaneLibrary({ locateFile: () => wasmAddress });
  return { module, tables: JSON.parse(module.fieldTables()) as FieldTables };
}
