#pragma once

#include "layout/window_layout.h"

// One table per window, named after its form.
const WindowLayout& frmMainLayout();
const WindowLayout& frmIdouLayout();
const WindowLayout& frmRotateLayout();
const WindowLayout& frmScaleLayout();
const WindowLayout& frmTaishoLayout();
const WindowLayout& frmSetteiLayout();
const WindowLayout& frmEditLayout();
const WindowLayout& frmLoadLayout();
const WindowLayout& frmSaveLayout();
const WindowLayout& frmHelpLayout();
const WindowLayout& HistoryWindowLayout();
