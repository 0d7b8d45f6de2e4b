// Undo and redo over whole states (the site document's text): restoring a state is exact, whatever
// the change was. The states kept are bounded by their total length, so a large site keeps fewer.
export class History<State extends { length: number }> {
  private readonly undoStates: State[] = [];
  private readonly redoStates: State[] = [];
  private keptLength = 0;

  constructor(private readonly maxKeptLength: number) {}

  // Records the state before a change; what was undone can no longer be redone.
  record(before: State): void {
    this.undoStates.push(before);
    this.keptLength += before.length;
    for (const state of this.redoStates) {
      this.keptLength -= state.length;
    }
    this.redoStates.length = 0;
    // The newest state is always kept, however long.
    while (this.keptLength > this.maxKeptLength && this.undoStates.length > 1) {
      this.keptLength -= this.undoStates.shift()!.length;
    }
  }

  // The state to go back to from current, or undefined when there is none.
  undo(current: State): State | undefined {
    return this.step(this.undoStates, this.redoStates, current);
  }

  redo(current: State): State | undefined {
    return this.step(this.redoStates, this.undoStates, current);
  }

  get canUndo(): boolean {
    return this.undoStates.length > 0;
  }

  get canRedo(): boolean {
    return this.redoStates.length > 0;
  }

  clear(): void {
    this.undoStates.length = 0;
    this.redoStates.length = 0;
    this.keptLength = 0;
  }

  private step(from: State[], to: State[], current: State): State | undefined {
    const state = from.pop();
    if (state !== undefined) {
      to.push(current);
      this.keptLength += current.length - state.length;
    }
    return state;
  }
}
