import "./page.css";
import "./print.css";
import { languageNames } from "virtual:languages";
import { Captions } from "./captions";
import { initialLanguage, rememberLanguage, rememberedLanguage } from "./language_choice";
import { loadLibrary, type Library } from "./library";
import { PlannerPage, type PageLanguage } from "./planner_page";

declare const __MORVANE_VERSION__: string;

// The language file's bytes, read by the library's own reader.
async function languageFile(name: string): Promise<Uint8Array> {
  const response = await fetch(`lang/${name}.lang`);
  return response.ok ? new Uint8Array(await response.arrayBuffer()) : new Uint8Array();
}

async function loadLanguage(library: Library, name: string, file = languageFile(name)): Promise<PageLanguage> {
  const bytes = await file;
  const texts = JSON.parse(library.module.plannerTexts(bytes)) as Record<string, string>;
  return { name, captions: new Captions(new Map(Object.entries(texts))), file: bytes };
}

// A language the user chose is kept for the next visit.
async function chooseLanguage(library: Library, name: string): Promise<PageLanguage> {
  const language = await loadLanguage(library, name);
  rememberLanguage(name);
  return language;
}

async function start(): Promise<void> {
  const name = initialLanguage(languageNames, navigator.languages, rememberedLanguage());
  const file = languageFile(name);
  const library = await loadLibrary();
  const language = await loadLanguage(library, name, file);
  const page = new PlannerPage(
    library,
    language,
    languageNames,
    (chosen) => chooseLanguage(library, chosen),
    __MORVANE_VERSION__,
  );
  // Tests and benchmarks reach the page through this.
  (window as unknown as { morvanePage: PlannerPage }).morvanePage = page;
  if (import.meta.env.PROD && "serviceWorker" in navigator) {
    void navigator.serviceWorker.register("./sw.js");
  }
}

start().catch((error: unknown) => {
  const message = document.getElementById("loading");
  if (message !== null) {
    message.textContent = `The planner could not start: ${String(error)}`;
  }
});
