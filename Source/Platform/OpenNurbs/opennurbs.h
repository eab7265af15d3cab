#pragma once

// The openNURBS subset: every header of the layer, one per line, sorted.

#include "opennurbs_array.h"
#include "opennurbs_bounding_box.h"
#include "opennurbs_color.h"
#include "opennurbs_defines.h"
#include "opennurbs_geometry.h"
#include "opennurbs_intersect.h"
#include "opennurbs_interval.h"
#include "opennurbs_line.h"
#include "opennurbs_mesh.h"
#include "opennurbs_mesh_partition.h"
#include "opennurbs_mesh_topology.h"
#include "opennurbs_object.h"
#include "opennurbs_plane.h"
#include "opennurbs_point.h"
#include "opennurbs_point_array.h"
#include "opennurbs_polyline.h"
#include "opennurbs_system.h"
#include "opennurbs_xform.h"
