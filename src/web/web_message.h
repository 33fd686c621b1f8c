#pragma once

// Installs the page's message boxes as the core's modal handler: each box is an HTML <dialog>
// of the page, and the command that asked waits (Asyncify) until the user closes it.
void InstallWebMessageBoxes();
