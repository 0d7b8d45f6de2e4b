import { describe, expect, it } from "vitest";
import { initialLanguage } from "../../app/src/language_choice";

const shipped = [
  { name: "BrazilianPortuguese", locale: "pt_BR" },
  { name: "English", locale: "en_GB" },
  { name: "French", locale: "fr_FR" },
  { name: "German", locale: "de_DE" },
  { name: "Russian", locale: "ru_RU" },
  { name: "SimplifiedChinese", locale: "zh_CN" },
  { name: "Spanish", locale: "es_ES" },
];

describe("initialLanguage", () => {
  it.each([
    [["de-AT", "en"], null, "German"],
    [["pt-BR"], null, "BrazilianPortuguese"],
    [["pt-PT"], null, "BrazilianPortuguese"],
    [["zh-CN"], null, "SimplifiedChinese"],
    [["en-US"], null, "English"],
    [["it-IT", "fr-CH"], null, "French"],
    [["it-IT", "nl"], null, "English"],
    [[], null, "English"],
    [["de"], "Russian", "Russian"],
    [["de"], "Klingon", "German"],
  ] as const)("browser %j, remembered %j: %s", (tags, remembered, expected) => {
    expect(initialLanguage(shipped, tags, remembered)).toBe(expected);
  });
});
