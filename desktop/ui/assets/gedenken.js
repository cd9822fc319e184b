// The entry of the memorial page.
import { showPage } from './public_page.js';

showPage(document.getElementById('root'), 'gedenken', 'Gedenken');
