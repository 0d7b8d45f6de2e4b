import { describe, expect, it } from "vitest";
import { initialLanguage } from "../../app/src/language_choice";

const shipped = ["BrazilianPortuguese", "English", "French", "German", "Russian", "SimplifiedChinese", "Spanish"];

describe("initialLanguage", () => {
  it.each([
    [["de-AT", "en"], null, "German"],
    [["pt-BR"], null, "BrazilianPortuguese"],
    [["zh-CN"], null, "SimplifiedChinese"],
    [["it-IT", "fr-CH"], null, "French"],
    [["it-IT", "nl"], null, "English"],
    [[], null, "English"],
    [["de"], "Russian", "Russian"],
    [["de"], "Klingon", "German"],
  ] as const)("browser %j, remembered %j: %s", (tags, remembered, expected) => {
    expect(initialLanguage(shipped, tags, remembered)).toBe(expected);
  });
});
