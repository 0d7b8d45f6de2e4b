// Opening and saving files in a browser: its pickers where it has them, a file input, a dropped
// file and a download elsewhere.

export interface OpenedFile {
  name: string;
  text: string;
  // Where Save writes again without asking, when the browser gave one.
  handle?: FileSystemFileHandle;
}

interface FilePickerWindow {
  showOpenFilePicker?: (options: object) => Promise<FileSystemFileHandle[]>;
  showSaveFilePicker?: (options: object) => Promise<FileSystemFileHandle>;
}

function pickers(): FilePickerWindow {
  return window as unknown as FilePickerWindow;
}

const openTypes = [
  {
    description: "Sites and plans",
    accept: {
      "application/json": [".morvane", ".json"],
      "text/csv": [".csv"],
    },
  },
];

// The file the user picks, or undefined when they pick none.
export async function pickFileToOpen(fileInput: HTMLInputElement): Promise<OpenedFile | undefined> {
  const { showOpenFilePicker } = pickers();
  if (showOpenFilePicker !== undefined) {
    try {
      const [handle] = await showOpenFilePicker({ types: openTypes, multiple: false });
      const file = await handle.getFile();
      return { name: file.name, text: await file.text(), handle };
    } catch (error) {
      if (isCancel(error)) {
        return undefined;
      }
      throw error;
    }
  }
  return new Promise((resolve, reject) => {
    fileInput.value = "";
    fileInput.onchange = () => {
      const file = fileInput.files?.[0];
      if (file === undefined) {
        resolve(undefined);
        return;
      }
      file.text().then((text) => resolve({ name: file.name, text }), reject);
    };
    fileInput.oncancel = () => resolve(undefined);
    fileInput.click();
  });
}

// Calls open with a file dropped on the page, which is outlined while a file is dragged over it.
export function acceptDroppedFiles(target: HTMLElement, open: (file: OpenedFile) => void): void {
  const over = (dragged: boolean) => target.classList.toggle("drop-target", dragged);
  target.addEventListener("dragover", (event) => {
    if (event.dataTransfer?.types.includes("Files")) {
      event.preventDefault();
      event.dataTransfer.dropEffect = "copy";
      over(true);
    }
  });
  target.addEventListener("dragleave", (event) => {
    if (event.relatedTarget === null) {
      over(false);
    }
  });
  target.addEventListener("drop", (event) => {
    over(false);
    const file = event.dataTransfer?.files[0];
    if (file === undefined) {
      return;
    }
    event.preventDefault();
    file.text().then((text) => open({ name: file.name, text }));
  });
}

// Writes text to the handle, or to a file the user picks, or as a download. Gives the file's
// handle when there is one, and false when the user chose not to save.
export async function saveText(
  text: string,
  suggestedName: string,
  handle: FileSystemFileHandle | undefined,
): Promise<{ saved: boolean; handle?: FileSystemFileHandle; name: string }> {
  let target = handle;
  const { showSaveFilePicker } = pickers();
  if (target === undefined && showSaveFilePicker !== undefined) {
    try {
      target = await showSaveFilePicker({
        suggestedName,
        types: [{ description: "Site documents", accept: { "application/json": [".morvane"] } }],
      });
    } catch (error) {
      if (isCancel(error)) {
        return { saved: false, name: suggestedName };
      }
      throw error;
    }
  }
  if (target !== undefined) {
    // The browser writes into a temporary file and puts it in place on close, so a failed
    // write leaves the old file whole.
    const writable = await target.createWritable();
    await writable.write(new Blob([text], { type: "application/json" }));
    await writable.close();
    return { saved: true, handle: target, name: target.name };
  }
  download(text, suggestedName);
  return { saved: true, name: suggestedName };
}

function download(text: string, name: string): void {
  const address = URL.createObjectURL(new Blob([text], { type: "application/json" }));
  const link = document.createElement("a");
  link.href = address;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(address), 0);
}

// "depot.csv" saves as "depot.morvane"; an untitled site as "site.morvane".
export function documentName(openedName: string | undefined): string {
  if (openedName === undefined || openedName === "") {
    return "site.morvane";
  }
  const stem = openedName.replace(/\.(morvane|csv|json)$/i, "");
  return `${stem === "" ? "site" : stem}.morvane`;
}

function isCancel(error: unknown): boolean {
  return error instanceof DOMException && error.name === "AbortError";
}
