// The page's own small dialogs (message boxes, 図を保存, 練習問題のプリント): a <dialog> of its
// class, named by its heading, whose id is the class's with "-title".
export function TitledDialog(className: string, title: string): {
  dialog: HTMLDialogElement;
  heading: HTMLHeadingElement;
} {
  const dialog = document.createElement("dialog");
  dialog.className = className;
  const heading = document.createElement("h2");
  heading.id = `${className}-title`;
  heading.textContent = title;
  dialog.setAttribute("aria-labelledby", heading.id);
  return { dialog, heading };
}
