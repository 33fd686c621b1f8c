// The user's figures in the browser's IndexedDB, by their path in the module's user folder, each
// with the time it was written: read back whole at start and whenever a file dialog opens (another
// tab may have written meanwhile), and each file the module writes stored, in one transaction,
// before it counts as written. A refusal (storage full, private mode) rejects with the browser's
// own error, which the module turns into its file error.

const kDatabase = "tessaro";
const kFiles = "files";

function Request<T>(request: IDBRequest<T>): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

export interface StoredFile {
  path: string;
  bytes: Uint8Array;
  modified: number; // milliseconds since 1970
}

interface StoredValue {
  bytes: Uint8Array;
  modified: number;
}

function IsStoredValue(value: unknown): value is StoredValue {
  const v = value as Partial<StoredValue> | null;
  return typeof v === "object" && v !== null && v.bytes instanceof Uint8Array &&
         typeof v.modified === "number";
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

  // Every stored file.
  async ReadAll(): Promise<StoredFile[]> {
    const store = this.db.transaction(kFiles, "readonly").objectStore(kFiles);
    const [keys, values] = await Promise.all([Request(store.getAllKeys()), Request(store.getAll())]);
    const files: StoredFile[] = [];
    keys.forEach((key, i) => {
      const value: unknown = values[i];
      if (typeof key === "string" && IsStoredValue(value)) {
        files.push({ path: key, bytes: value.bytes, modified: value.modified });
      }
    });
    return files;
  }

  // Resolves once the file is stored for good (the transaction committed).
  Store(path: string, bytes: Uint8Array, modified: number): Promise<void> {
    return new Promise((resolve, reject) => {
      let tx: IDBTransaction;
      try {
        tx = this.db.transaction(kFiles, "readwrite");
        const value: StoredValue = { bytes, modified };
        tx.objectStore(kFiles).put(value, path);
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
