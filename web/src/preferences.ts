// The choices the page remembers between visits, in localStorage under the core's keys ("pace"),
// kept apart from other pages of the same site as the desktop's preferences are its own.
const kPrefix = "Tessaro/";

export function StoredPreference(key: string): string | null {
  try {
    return localStorage.getItem(kPrefix + key);
  } catch {
    return null;
  }
}

// A browser that refuses storage (private mode) forgets the choice at the end of the visit.
export function StorePreference(key: string, value: string): void {
  try {
    localStorage.setItem(kPrefix + key, value);
  } catch {}
}
