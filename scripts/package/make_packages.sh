#!/usr/bin/env bash
# Usage: make_packages.sh SOURCE_DIR WINDOWS_BUILD_DIR WEB_BUILD_DIR
# Makes every package of the quiz from its sources and built trees, all
# stamped with one SOURCE_DATE_EPOCH (the last commit's time unless set):
#   build/package/debian/              the Debian packages (dpkg-buildpackage)
#   WINDOWS_BUILD_DIR/packages/        the Windows installer and zip
#   WEB_BUILD_DIR/packages/            the web page's zip
set -euo pipefail
here=$(dirname "$0")
source_dir=$1 windows=$2 web=$3
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(bash "$here/source_date_epoch.sh" "$source_dir")}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$windows/CMakeCache.txt")

bash "$here/build_debian_package.sh" "$source_dir" "$source_dir/build/package/debian"
bash "$here/make_msi.sh" "$windows" "$source_dir" "$windows/packages/quiz-$version-windows-x64.msi"
bash "$here/make_install_zip.sh" "$windows" "$windows/packages/quiz-$version-windows-x64.zip"
bash "$here/make_install_zip.sh" "$web" "$web/packages/quiz-$version-web.zip" "quiz-$version-web"
ls -l "$source_dir"/build/package/debian/*.deb "$source_dir"/build/package/debian/*.changes \
  "$windows"/packages/*.msi "$windows"/packages/*.zip "$web"/packages/*.zip
