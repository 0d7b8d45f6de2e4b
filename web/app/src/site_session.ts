import type { MorvaneLibrary, Opened, Outcome, Refusal, SiteSession, Units } from "morvane-library";
import { History } from "./history";

interface State {
  text: string;
  revision: number;
  length: number;
}

// Undo keeps up to this many characters of site documents: a hundred steps of a 1,000-group site.
const keptHistoryLength = 64 * 1024 * 1024;

// The site being edited: the library's session, the steps to undo and redo, and whether the site
// differs from the file it was opened from or saved to.
export class EditedSite {
  readonly site: SiteSession;
  private readonly history = new History<State>(keptHistoryLength);
  private revision = 0;
  private lastRevision = 0;
  private savedRevision: number | undefined = 0;
  fileName: string | undefined;
  fileHandle: FileSystemFileHandle | undefined;
  // The document text of the site as it is now, written while the page is idle after a change,
  // so that the next change need not write it before it can be shown; keyed by the version of
  // the site it was written for.
  private version = 0;
  private idleText: { version: number; text: string } | undefined;

  constructor(
    module: MorvaneLibrary,
    private readonly onChange: () => void,
  ) {
    this.site = new module.SiteSession();
  }

  get unsaved(): boolean {
    return this.revision !== this.savedRevision;
  }

  get canUndo(): boolean {
    return this.history.canUndo;
  }

  get canRedo(): boolean {
    return this.history.canRedo;
  }

  // Opens a file's text in place of the site; gives the library's message when it refuses it,
  // and the site stays as it was.
  open(text: string, fileName: string, handle?: FileSystemFileHandle): string | undefined {
    const opened = JSON.parse(this.site.open(text, fileName)) as Opened;
    if (opened.error !== undefined) {
      return opened.error;
    }
    this.startAfresh();
    // A plan is no site document: saving it writes a new file.
    this.fileName = opened.fromPlan ? undefined : fileName;
    this.fileHandle = opened.fromPlan ? undefined : handle;
    this.savedRevision = opened.fromPlan ? undefined : this.revision;
    this.lastOpenedName = fileName;
    this.changed();
    return undefined;
  }

  // The name of the file last opened, plan or site, to name the saved document after.
  lastOpenedName: string | undefined;

  clear(): void {
    this.site.clear();
    this.startAfresh();
    this.fileName = undefined;
    this.fileHandle = undefined;
    this.lastOpenedName = undefined;
    this.savedRevision = this.revision;
    this.changed();
  }

  markSaved(fileName: string, handle: FileSystemFileHandle | undefined): void {
    this.fileName = fileName;
    this.fileHandle = handle;
    this.savedRevision = this.revision;
    this.onChange();
  }

  // Makes one change that the library cannot refuse (adding or removing rows).
  change(apply: (site: SiteSession) => unknown): void {
    const before = this.state();
    if (apply(this.site) === false) {
      return;
    }
    this.recordChange(before);
  }

  // Makes one change the library may refuse (an outcome's JSON); gives its refusal, changing
  // nothing then.
  changeOrRefuse(apply: (site: SiteSession) => string): Refusal | undefined {
    const before = this.state();
    const outcome = JSON.parse(apply(this.site)) as Outcome;
    if (outcome.refusal !== undefined) {
      return outcome.refusal;
    }
    this.recordChange(before);
    return undefined;
  }

  undo(): void {
    this.restore(this.history.undo(this.state()));
  }

  redo(): void {
    this.restore(this.history.redo(this.state()));
  }

  // The units are saved with the site but are no change of it: nothing to undo.
  setUnits(units: Units): void {
    this.site.setUnits(units);
    this.changed();
  }

  private state(): State {
    const text = this.idleText?.version === this.version ? this.idleText.text : this.site.documentText();
    return { text, revision: this.revision, length: text.length };
  }

  private recordChange(before: State): void {
    this.history.record(before);
    this.revision = ++this.lastRevision;
    this.changed();
  }

  // Shows the change, then writes the text the next change starts from once the page is idle.
  private changed(): void {
    const version = ++this.version;
    this.onChange();
    whenIdle(() => {
      if (this.version === version && this.idleText?.version !== version) {
        this.idleText = { version, text: this.site.documentText() };
      }
    });
  }

  private restore(state: State | undefined): void {
    if (state === undefined) {
      return;
    }
    const units = this.site.units();
    this.site.open(state.text, this.fileName ?? "site.morvane");
    this.site.setUnits(units);
    this.revision = state.revision;
    this.changed();
  }

  private startAfresh(): void {
    this.history.clear();
    this.revision = ++this.lastRevision;
  }
}

// After the browser has shown what changed, when it has nothing else to do.
function whenIdle(work: () => void): void {
  if (typeof requestIdleCallback === "function") {
    requestIdleCallback(work, { timeout: 1000 });
  } else {
    setTimeout(work, 50);
  }
}
