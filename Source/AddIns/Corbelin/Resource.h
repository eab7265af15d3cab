#pragma once

// Ids of the add-in's resources and of the controls in them.

#define IDD_IMPORT_OPTIONS 17796

#define IDC_IMPORT_SOLID 1022
#define IDC_IMPORT_SKETCH 1023
#define IDC_UNITS 1024
#define IDC_SHOW_PROGRESS 1027
#define IDC_THICKNESS 1036
#define IDC_FLAT_BOTTOM 1037
#define IDC_MULTI_BODY 1041
#define IDC_SOLIDIFY 1042
