// Which of the shipped languages the page speaks: the one chosen before, else the first of the
// browser's languages that one of ours is written for (by its file's Planner.Locale), else
// English.
export const fallbackLanguage = "English";
const storageKey = "morvane.language";

export interface ShippedLanguage {
  name: string; // the file's name, "German" for lang/German.lang
  locale: string; // its Planner.Locale, "de_DE"
}

// "de_DE" as a browser writes it, "de-DE", for lang="" and for dates.
export function languageTag(locale: string): string {
  return locale.replace(/_/g, "-");
}

function primarySubtag(tag: string): string {
  return tag.toLowerCase().split(/[-_]/)[0];
}

// The language for a browser's tag: one written for exactly that tag ("pt-BR"), else one for
// its language ("de-AT" is German).
export function languageForTag(tag: string, shipped: readonly ShippedLanguage[]): string | undefined {
  const exact = shipped.find((language) => languageTag(language.locale).toLowerCase() === tag.toLowerCase());
  return (exact ?? shipped.find((language) => primarySubtag(language.locale) === primarySubtag(tag)))?.name;
}

export function initialLanguage(
  shipped: readonly ShippedLanguage[],
  browserTags: readonly string[],
  remembered: string | null,
): string {
  if (remembered !== null && shipped.some((language) => language.name === remembered)) {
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
