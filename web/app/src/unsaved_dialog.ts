import type { Captions } from "./captions";

export type UnsavedAnswer = "save" | "discard" | "cancel";

// Asks whether to save the site's changes before they would be lost: Save, Discard or Cancel, as
// the desktop planner asks. Escape cancels.
export function askAboutUnsaved(captions: Captions): Promise<UnsavedAnswer> {
  const dialog = document.createElement("dialog");
  dialog.id = "unsaved-dialog";
  dialog.setAttribute("aria-labelledby", "unsaved-title");
  const title = document.createElement("h2");
  title.id = "unsaved-title";
  title.textContent = captions.get("Planner.UnsavedTitle");
  const text = document.createElement("p");
  text.textContent = captions.get("Planner.UnsavedText");
  const buttons = document.createElement("div");
  buttons.className = "actions";
  const answers: Array<[UnsavedAnswer, string]> = [
    ["save", "Planner.SaveButton"],
    ["discard", "Planner.DiscardButton"],
    ["cancel", "Planner.CancelButton"],
  ];
  for (const [answer, key] of answers) {
    const button = document.createElement("button");
    button.type = "button";
    button.value = answer;
    button.textContent = captions.get(key);
    button.addEventListener("click", () => dialog.close(answer));
    buttons.append(button);
  }
  dialog.append(title, text, buttons);
  document.body.append(dialog);
  return new Promise((resolve) => {
    dialog.addEventListener("close", () => {
      dialog.remove();
      resolve((dialog.returnValue || "cancel") as UnsavedAnswer);
    });
    dialog.showModal();
  });
}
