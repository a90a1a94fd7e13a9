# Sourced by the wall chart's tmux scripts after tests/e2e/tmux_session.sh:
# the sample family made and converted in $work/family, grv started on it
# printing to $printer, and the way from the title screen to the layout
# options ("P" "W" from the main screen).
#
#   start_on_sample_family GRV GRVPREP MAKE_SAMPLE_FAMILY
#   open_wall_chart_layout

start_on_sample_family() {
  sample_family "$3" "$2"
  start_grv "$1" "$family"
}

open_wall_chart_layout() {
  past_title
  key p
  wait_for "all chart"
  key w
  wait_for "Wall Chart Layout Options"
}
