import "./page.css";
import "./print.css";
import { languageNames } from "virtual:languages";
import { Captions } from "./captions";
import { initialLanguage, rememberedLanguage } from "./language_choice";
import { loadLibrary } from "./library";
import { PlannerPage, type PageLanguage } from "./planner_page";

declare const __MORVANE_VERSION__: string;

// A shipped language file's bytes, which the library's own reader reads.
async function languageFile(name: string): Promise<{ name: string; bytes: Uint8Array }> {
  const response = await fetch(`lang/${name}.lang`);
  return { name, bytes: response.ok ? new Uint8Array(await response.arrayBuffer()) : new Uint8Array() };
}

async function start(): Promise<void> {
  // Every language at once, beside the library: each file names itself and its locale, for the
  // list to choose from and for the browser's language.
  const files = Promise.all(languageNames.map(languageFile));
  const library = await loadLibrary();
  const languages: PageLanguage[] = (await files).map(({ name, bytes }) => {
    const texts = JSON.parse(library.module.plannerTexts(bytes)) as Record<string, string>;
    const captions = new Captions(new Map(Object.entries(texts)));
    return { name, captions, file: bytes, locale: captions.get("Planner.Locale") };
  });
  const chosen = initialLanguage(languages, navigator.languages, rememberedLanguage());
  const page = new PlannerPage(library, languages, chosen, __MORVANE_VERSION__);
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
