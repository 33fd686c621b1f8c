// The user's figures in the browser's IndexedDB, by their path in the module's user folder: read
// back whole at start, and each file the module writes stored before it counts as written. A
// refusal (storage full, private mode) rejects with the browser's own error, which the module
// turns into its file error.

const kDatabase = "tessaro";
const kFiles = "files";

function Request<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

export class UserFiles {
  private constructor(private readonly db: IDBDatabase) {}

  // The page's store; null where the browser gives none (IndexedDB refused or missing).
  static async Open(): Promise<UserFiles | null> {
    try {
      const open = indexedDB.open(kDatabase, 1);
      open.onupgradeneeded = () => open.result.createObjectStore(kFiles);
      return new UserFiles(await Request(open));
    } catch {
      return null;
    }
  }

  // Every stored file, as [path, bytes].
  async ReadAll(): Promise<Array<[string, Uint8Array]>> {
    const store = this.db.transaction(kFiles, "readonly").objectStore(kFiles);
    const [keys, values] = await Promise.all([Request(store.getAllKeys()), Request(store.getAll())]);
    const files: Array<[string, Uint8Array]> = [];
    keys.forEach((key, i) => {
      const value: unknown = values[i];
      if (typeof key === "string" && value instanceof Uint8Array) files.push([key, value]);
    });
    return files;
  }

  // Resolves once the file is stored for good (the transaction committed).
  Store(path: string, bytes: Uint8Array): Promise<void> {
    return new Promise((resolve, reject) => {
      let tx: IDBTransaction;
      try {
        tx = this.db.transaction(kFiles, "readwrite");
        tx.objectStore(kFiles).put(bytes, path);
      } catch (e) {
        reject(e);
        return;
      }
      tx.oncomplete = () => resolve();
      tx.onerror = () => reject(tx.error);
      tx.onabort = () => reject(tx.error);
    });
  }
}
