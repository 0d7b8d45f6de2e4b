declare module "virtual:languages" {
  // The shipped language files' names, "English" for lang/English.lang.
  export const languageNames: string[];
}
