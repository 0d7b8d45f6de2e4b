// Which of the shipped languages the page speaks: the one chosen before, else the first of the
// browser's languages that one of ours matches, else English.
const languageOfTag: ReadonlyArray<[string, string]> = [
  ["pt", "BrazilianPortuguese"],
  ["zh", "SimplifiedChinese"],
  ["de", "German"],
  ["fr", "French"],
  ["es", "Spanish"],
  ["ru", "Russian"],
  ["en", "English"],
];

export const fallbackLanguage = "English";
const storageKey = "morvane.language";

// The language file's name for a browser language tag ("de-AT" is German), if we ship one.
export function languageForTag(tag: string, shipped: readonly string[]): string | undefined {
  const primary = tag.toLowerCase().split("-")[0];
  const found = languageOfTag.find(([prefix]) => prefix === primary);
  return found && shipped.includes(found[1]) ? found[1] : undefined;
}

export function initialLanguage(
  shipped: readonly string[],
  browserTags: readonly string[],
  remembered: string | null,
): string {
  if (remembered !== null && shipped.includes(remembered)) {
    return remembered;
  }
  for (const tag of browserTags) {
    const language = languageForTag(tag, shipped);
    if (language !== undefined) {
      return language;
    }
  }
  return fallbackLanguage;
}

export function rememberedLanguage(): string | null {
  try {
    return localStorage.getItem(storageKey);
  } catch {
    return null;
  }
}

export function rememberLanguage(language: string): void {
  try {
    localStorage.setItem(storageKey, language);
  } catch {
    // A browser that keeps nothing (private mode, storage off) asks again next time.
  }
}

// The language's own name, for the list to choose from, its code for lang="", and its word for
// "language", the list's label: the desktop planner has no such list, so its files lack it.
export const languageDetails: Readonly<
  Record<string, { ownName: string; tag: string; languageWord: string }>
> = {
  English: { ownName: "English", tag: "en", languageWord: "Language" },
  German: { ownName: "Deutsch", tag: "de", languageWord: "Sprache" },
  French: { ownName: "Français", tag: "fr", languageWord: "Langue" },
  Spanish: { ownName: "Español", tag: "es", languageWord: "Idioma" },
  BrazilianPortuguese: { ownName: "Português (Brasil)", tag: "pt-BR", languageWord: "Idioma" },
  Russian: { ownName: "Русский", tag: "ru", languageWord: "Язык" },
  SimplifiedChinese: { ownName: "简体中文", tag: "zh-Hans", languageWord: "语言" },
};
