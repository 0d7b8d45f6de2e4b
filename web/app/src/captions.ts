// The planner's texts as the page shows them. They come from the library in the chosen language;
// here only the placeholders are filled and the desktop's shortcut marks dropped.

// "&Open..." marks the shortcut letter with "&", and "语言(&L)" adds it after the words, as
// Chinese does; "&&" is one "&". A browser has no such letters.
export function withoutShortcut(text: string): string {
  return text.replace(/\(&[^&)]\)$/, "").replace(/&(&?)/g, "$1");
}

// Fills "%1", "%2", ... with the given words, each once, in whatever order the language puts them.
export function fill(text: string, ...words: string[]): string {
  return text.replace(/%([1-9])/g, (placeholder, digit: string) => {
    const word = words[Number(digit) - 1];
    return word === undefined ? placeholder : word;
  });
}

import type { Choice, Words } from "morvane-library";

export class Captions {
  constructor(private readonly texts: ReadonlyMap<string, string>) {}

  // The text of a key ("Planner.Save") with its placeholders filled. An unknown key is the
  // page's fault: showing it makes that plain.
  get(key: string, ...words: string[]): string {
    return fill(withoutShortcut(this.texts.get(key) ?? key), ...words);
  }

  // A text the library put together: its key with the figures and names that fill it, or a
  // text of its own (an empty key) as it is.
  words(words: Words): string {
    const args = this.args(words);
    return words.key === "" ? (args[0] ?? "") : this.get(words.key, ...args);
  }

  // The texts that fill words, those of Words of their own put in words too.
  args(words: Words): string[] {
    return words.args.map((arg) => (typeof arg === "string" ? arg : this.words(arg)));
  }

  // What a list shows for one of its entries.
  choice(choice: Choice): string {
    return choice.caption === undefined ? choice.value : this.words(choice.caption);
  }
}
